/*
 * Writes and reads the settings file. formatBackup builds an ordered JSON object of format,
 * version, board identity and settings. parseBackup caps the size and parses with a callback that
 * refuses duplicate keys and deep nesting. It then runs a Reader through header, board and
 * settings in that order, and each step stops at its first fault and records the message, the
 * fault kind and the subject. The resulting BackupParse gives settingsFileFault the window's
 * wording. readBackupText stops reading shortly past the size cap, so a huge file is refused
 * without being read whole.
 */
#include "config/backup_file.h"

#include "config/file_replace.h"
#include "config/latin1.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <istream>
#include <set>

namespace kestro {

namespace {

using Json = nlohmann::ordered_json;

// Field by field, in the file's order.
constexpr std::optional<std::string> BackupIdentity::*kIdentityFields[] = {
    &BackupIdentity::serial, &BackupIdentity::manufacturer, &BackupIdentity::product,
    &BackupIdentity::productId, &BackupIdentity::version};
// Must match kIdentityFields in length and order, because the index of a key here picks the member
// there, both when writing and when reading.
constexpr const char* kIdentityKeys[] = {"serial", "manufacturer", "product", "productId",
                                         "version"};

// Names a JSON value's kind for error messages. Whatever is not null, a boolean, a number, a
// string or an array is an object.
const char* kindName(const Json& value) {
    if (value.is_null())
        return "null";
    if (value.is_boolean())
        return "true or false";
    if (value.is_number())
        return "a number";
    if (value.is_string())
        return "a string";
    return value.is_array() ? "an array" : "an object";
}

// Why the parser stopped a file that is valid JSON but not one a backup
// could be: a key given twice, or nesting no backup needs.
struct Refused {
    // Thrown from the parse callback and caught in parseBackup, where it becomes a NotJson fault
    // with no broken position.
    std::string why;
};

// The library keeps the last of duplicate keys and nests as deep as memory
// allows; the callback sees every key and depth first and stops both.
Json parseStrictly(std::string_view text) {
    // Holds one set of keys for each object that is open, innermost last. A key is checked only
    // against its own object, so the same key in sibling or nested objects is accepted.
    std::vector<std::set<std::string>> keys;
    const auto check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        // The depth is tested on every event before anything else, so the parse stops at the first
        // event past kMaxBackupDepth.
        if (depth > kMaxBackupDepth)
            throw Refused{"nested too deeply"};
        // Every key event comes inside an object, after its object_start, so keys.back() exists
        // when a key is checked. insert reports false for a key already in the set.
        if (event == Event::object_start)
            keys.emplace_back();
        else if (event == Event::object_end)
            keys.pop_back();
        else if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second)
            throw Refused{"the key \"" + parsed.get<std::string>() + "\" appears twice"};
        // Returning true keeps every value; the callback stops a parse only by throwing.
        return true;
    };
    // A syntax error leaves as the library's parse_error and a duplicate key or deep nesting as
    // Refused; parseBackup catches both.
    return Json::parse(text.begin(), text.end(), check);
}

// "line 2, column 31: syntax error …" out of the library's message.
std::string parseErrorText(const nlohmann::json::parse_error& error) {
    std::string what = error.what();
    const std::string marker = "parse error at ";
    std::size_t at = what.find(marker);
    // A message without the marker is returned whole.
    if (at == std::string::npos)
        return what;
    what.erase(0, at + marker.size());
    // "syntax error while parsing value - " says nothing the rest does not.
    const std::size_t syntax = what.find("syntax error while parsing ");
    const std::size_t dash = what.find(" - ", syntax);
    // Both phrases must be found. A search for the dash that starts at npos also gives npos, so
    // the text is left alone when the syntax phrase is missing.
    if (syntax != std::string::npos && dash != std::string::npos)
        what.erase(syntax, dash + 3 - syntax);
    return what;
}

// A settings file cut short (a full disk, a copy stopped half way) is an
// object the parser ran out of text in; an empty file, a table or a slip in
// the middle is no settings file at all.
bool cutShort(std::string_view text, const nlohmann::json::parse_error& error) {
    // Cut short means the first non-blank character opens an object and the error's byte lies
    // beyond the end of the text. An empty or all-blank file gives npos, so it does not count as
    // cut short; neither does an array or a fault in the middle of the text.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text[start] == '{' && error.byte > text.size();
}

// The line and column of the text's end, a column being a character of
// UTF-8, as an editor counts them.
void breaksOffAt(std::string_view text, BackupParse& parsed) {
    parsed.brokenLine = 1;
    parsed.brokenColumn = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++parsed.brokenLine;
            parsed.brokenColumn = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++parsed.brokenColumn;
        }
    }
}

struct Reader {
    // error, fault and subject describe the first fault and are copied out by refusal().
    std::string error;
    BackupFault fault = BackupFault::None;
    std::string subject;
    // Set before a setting's value is checked, so that a BadValue refusal carries the setting it
    // is about.
    std::optional<Setting> setting;

    // Always returns false, so each check can end with return fail(...). The default kind is
    // NotBackup.
    bool fail(std::string message, BackupFault kind = BackupFault::NotBackup,
              std::string about = {}) {
        error = std::move(message);
        fault = kind;
        subject = std::move(about);
        return false;
    }

    // The refusal's backup stays empty; only the fault fields are filled.
    BackupParse refusal() const {
        BackupParse parsed;
        parsed.error = error;
        parsed.fault = fault;
        parsed.subject = subject;
        parsed.setting = setting;
        return parsed;
    }

    // Checks in this order: an object, the format string, a whole version, the known version, and
    // then no keys beyond the four. Because unknown keys are checked only after the version, a
    // newer file with new keys is reported as newer.
    bool header(const Json& root) {
        if (!root.is_object())
            return fail(std::string("expected a JSON object, found ") + kindName(root));
        const auto format = root.find("format");
        if (format == root.end() || !format->is_string() || *format != kBackupFormat)
            return fail(std::string("\"format\" is not \"") + kBackupFormat +
                        "\": this is not a kestroctl backup");
        const auto version = root.find("version");
        // Whole means a number smaller than 1e9 in size with no fraction. This keeps the cast to
        // long long below in range. 1.0 counts as 1; 1.5 does not.
        const bool whole = version != root.end() && version->is_number() &&
                           std::abs(version->get<double>()) < 1e9 &&
                           version->get<double>() == std::floor(version->get<double>());
        if (!whole)
            return fail("\"version\" must be a whole number");
        // A version above kBackupVersion is NewerVersion. One below it, such as 0 or -3, is
        // NotBackup.
        if (version->get<double>() != kBackupVersion)
            return fail("backup format version " +
                            std::to_string(static_cast<long long>(version->get<double>())) +
                            " is not known to this kestroctl, which reads version " +
                            std::to_string(kBackupVersion),
                        version->get<double>() > kBackupVersion ? BackupFault::NewerVersion
                                                                : BackupFault::NotBackup);
        for (const auto& [key, value] : root.items()) {
            if (key != "format" && key != "version" && key != "board" && key != "settings")
                return fail("unknown key \"" + key + "\"");
        }
        return true;
    }

    // A missing "board" is accepted and leaves every field unset. A null field, or a key not
    // given, also leaves its field unset.
    bool board(const Json& root, BackupIdentity& identity) {
        const auto value = root.find("board");
        if (value == root.end())
            return true;
        if (!value->is_object())
            return fail("\"board\" must be an object");
        for (const auto& [key, field] : value->items()) {
            const auto* found = std::find(std::begin(kIdentityKeys), std::end(kIdentityKeys), key);
            if (found == std::end(kIdentityKeys))
                return fail("unknown key \"board." + key + "\"");
            // The key's index in kIdentityKeys picks the member to set, through the member
            // pointer.
            auto& target = identity.*kIdentityFields[found - std::begin(kIdentityKeys)];
            if (field.is_string())
                target = field.get<std::string>();
            else if (!field.is_null())
                return fail("\"board." + key + "\" must be a string or null");
        }
        return true;
    }

    // Each name must be a known setting and each value a string that parseValue accepts for it.
    // For a value that is not a string, the subject is its JSON text, with invalid UTF-8 replaced.
    bool settings(const Json& root, std::vector<Assignment>& assignments) {
        const auto value = root.find("settings");
        if (value == root.end() || !value->is_object())
            return fail("\"settings\" must be an object of NAME: VALUE");
        for (const auto& [key, field] : value->items()) {
            const std::optional<Setting> setting = settingNamed(key);
            if (!setting)
                return fail("unknown setting \"" + key + "\"", BackupFault::UnknownSetting, key);
            this->setting = setting;
            if (!field.is_string())
                return fail("\"" + key + "\" must be a string (" + acceptedValues(*setting) +
                                "), found " + kindName(field),
                            BackupFault::BadValue,
                            field.dump(-1, ' ', false, Json::error_handler_t::replace));
            const std::string text = field.get<std::string>();
            const std::optional<int> parsed = parseValue(*setting, text);
            if (!parsed)
                return fail("\"" + text + "\" is not a value of " + key + " (" +
                                acceptedValues(*setting) + ")",
                            BackupFault::BadValue, text);
            assignments.push_back({*setting, *parsed});
        }
        // The order of the settings map, whatever the file's order.
        const auto rank = [](const Assignment& a) {
            // A setting's rank is its index in allSettings(), found again on each comparison.
            const auto& all = allSettings();
            return std::find(all.begin(), all.end(), a.setting) - all.begin();
        };
        std::sort(assignments.begin(), assignments.end(),
                  [&](const Assignment& a, const Assignment& b) { return rank(a) < rank(b); });
        return true;
    }
};

// Unknown identity fields are written as null rather than left out, so every board key appears in
// the file.
Json nullOr(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

// The board's 8-bit strings are made UTF-8 through latin1ToUtf8. version stays unset when the
// board reports none, and it is then written as null.
BackupIdentity backupIdentity(const std::string& serial, const BoardIdentity& identity,
                              std::uint16_t productId) {
    std::optional<std::string> version;
    if (identity.version)
        version = versionText(*identity.version);
    return {latin1ToUtf8(serial), latin1ToUtf8(identity.manufacturer),
            latin1ToUtf8(identity.product), productIdText(productId), version};
}

// A setting goes in only when the readback names a value for it and the board's version admits it.
// Any other setting is left out of the backup.
std::vector<Assignment> heldSettings(const BoardIdentity& identity, const BoardSettings& settings) {
    std::vector<Assignment> held;
    for (const Setting& setting : allSettings()) {
        const std::optional<int> value = heldValue(settings, setting);
        if (value && admitted(identity, setting))
            held.push_back({setting, *value});
    }
    return held;
}

// ordered_json keeps insertion order, so the keys go out as format, version, board, settings.
// Board fields follow kIdentityKeys and settings follow backup.settings.
std::string formatBackup(const Backup& backup) {
    Json board = Json::object();
    for (std::size_t i = 0; i < std::size(kIdentityKeys); ++i)
        board[kIdentityKeys[i]] = nullOr(backup.board.*kIdentityFields[i]);
    Json settings = Json::object();
    for (const Assignment& assignment : backup.settings)
        settings[settingName(assignment.setting)] = valueName(assignment.setting, assignment.value);
    Json root = Json::object();
    root["format"] = kBackupFormat;
    root["version"] = kBackupVersion;
    root["board"] = std::move(board);
    root["settings"] = std::move(settings);
    // Board strings arrive as Latin-1 made UTF-8; anything else is replaced
    // rather than refused, as a backup is still worth having.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

BackupParse parseBackup(std::string_view text) {
    Reader reader;
    // The size is checked before any parsing. The message gives the cap in KiB ("larger than 64
    // KiB") with the default NotBackup fault.
    if (text.size() > kMaxBackupBytes) {
        reader.fail("larger than " + std::to_string(kMaxBackupBytes / 1024) +
                    " KiB: not a kestroctl backup");
        return reader.refusal();
    }
    Json root;
    try {
        root = parseStrictly(text);
    } catch (const Refused& refused) {
        reader.fail("not valid JSON: " + refused.why, BackupFault::NotJson);
        return reader.refusal();
    } catch (const nlohmann::json::parse_error& error) {
        reader.fail("not valid JSON: " + parseErrorText(error), BackupFault::NotJson);
        BackupParse parsed = reader.refusal();
        // Only an object cut short gets a line and column, which settingsFileFault then shows.
        if (cutShort(text, error))
            breaksOffAt(text, parsed);
        return parsed;
    }
    BackupParse parsed;
    Backup backup;
    // Stops at the first of the three steps that fails, and the refusal then has no backup.
    if (!reader.header(root) || !reader.board(root, backup.board) ||
        !reader.settings(root, backup.settings))
        return reader.refusal();
    parsed.backup = std::move(backup);
    return parsed;
}

// None gives empty text. NotJson without a broken position falls through to NotBackup's words.
UserText settingsFileFault(const BackupParse& parsed) {
    switch (parsed.fault) {
    case BackupFault::None:
        break;
    case BackupFault::NotJson:
        if (parsed.brokenLine > 0)
            return KESTRO_TEXT("Load", "it is not a Kestro settings file (its text breaks off at "
                                       "line %1, column %2)")
                .arg(parsed.brokenLine)
                .arg(parsed.brokenColumn);
        [[fallthrough]];
    case BackupFault::NotBackup:
        return KESTRO_TEXT("Load", "it is not a Kestro settings file");
    case BackupFault::NewerVersion:
        return KESTRO_TEXT("Load", "it was made by a newer version of Kestro Setup");
    case BackupFault::UnknownSetting:
        return KESTRO_TEXT("Load",
                           "it holds a setting this version of Kestro Setup does not know: %1")
            .arg(quoted(parsed.subject));
    case BackupFault::BadValue:
        // When no setting was recorded, the value is named on its own.
        if (!parsed.setting)
            return KESTRO_TEXT("Load", "it gives a setting a value this version of Kestro Setup "
                                       "does not know: %1")
                .arg(quoted(parsed.subject));
        return KESTRO_TEXT("Load",
                           "it gives %1 a value this version of Kestro Setup does not know: %2")
            .arg(captionOf(*parsed.setting))
            .arg(quoted(parsed.subject));
    }
    // None ends here as empty text.
    return {};
}

std::optional<UserText> madeFromOtherBoard(const std::string& fileName, const BackupIdentity& board,
                                           const std::string& serial) {
    // No serial in the file, or the very same one, gives nothing. The comparison is exact, byte
    // for byte.
    if (!board.serial || *board.serial == serial)
        return std::nullopt;
    if (!board.version)
        return KESTRO_TEXT("Load", "%1 was made from %2.").arg(fileName).arg(*board.serial);
    return KESTRO_TEXT("Load", "%1 was made from %2, version %3.")
        .arg(fileName)
        .arg(*board.serial)
        .arg(*board.version);
}

std::optional<std::string> readBackupText(std::istream& in) {
    std::string text;
    char chunk[4096];
    // The size is tested before each read, so text can end up as much as one chunk of 4096 bytes
    // past kMaxBackupBytes. A short last read still appends what gcount reports.
    while (text.size() <= kMaxBackupBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Only badbit counts as failure. The failbit and eofbit left by reaching the end of the file
    // are normal.
    if (in.bad())
        return std::nullopt;
    return text;
}

std::optional<UserText> writeBackupFile(const std::filesystem::path& path,
                                        const std::string& text) {
    return replaceFile(path, text);
}

UserText systemReason() {
    // Reads errno as the last failing call left it; 0 gives the fallback words.
    if (errno != 0)
        return UserText::verbatim(std::strerror(errno));
    return KESTRO_TEXT("Files", "the system gave no reason");
}

} // namespace kestro
