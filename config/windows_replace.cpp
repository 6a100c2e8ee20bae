#include "config/windows_replace.h"

#include "config/file_replace.h"

namespace kestro {

namespace {

// Scanners, indexers and sync clients open a new file for a moment; a handle
// opened without delete sharing shows as access denied.
constexpr int kTries = 5;

template <class Call> std::uint32_t retried(WinFileCalls& calls, Call call) {
    std::uint32_t error = call();
    for (int tries = 1;
         (error == kWinSharingViolation || error == kWinAccessDenied) && tries < kTries; ++tries) {
        calls.pause();
        error = call();
    }
    return error;
}

UserText reasonText(WinFileCalls& calls, std::uint32_t error) {
    return UserText::verbatim(calls.reason(error));
}

std::optional<UserText> moveNew(WinFileCalls& calls, const std::filesystem::path& path,
                                const std::filesystem::path& temp) {
    const std::uint32_t error = retried(calls, [&] { return calls.move(temp, path); });
    if (error == 0)
        return std::nullopt;
    // There was no old file; the caller still has the text.
    calls.remove(temp);
    return reasonText(calls, error);
}

// The old file goes aside under backup while the new one takes its name.
std::optional<UserText> replaceOld(WinFileCalls& calls, const std::filesystem::path& path,
                                   const std::filesystem::path& temp) {
    const std::filesystem::path backup = nameBeside(path, ".old");
    const std::uint32_t error = retried(calls, [&] { return calls.replace(path, temp, backup); });
    // The old file, now that the new one holds its name, goes; a scanner
    // may be reading it.
    const auto dropBackup = [&] { retried(calls, [&] { return calls.remove(backup); }); };
    if (error == 0) {
        dropBackup();
        return std::nullopt;
    }
    // Where the old file is now, not the error's number, says what may go.
    if (calls.facts(path).exists) {
        // Still in its place: the new file was only a copy of the text.
        calls.remove(temp);
        return reasonText(calls, error);
    }
    const bool asideOld = calls.facts(backup).exists;
    const std::uint32_t moved = retried(calls, [&] { return calls.move(temp, path); });
    if (moved == 0) {
        if (asideOld)
            dropBackup();
        return std::nullopt;
    }
    if (asideOld)
        return KESTRO_TEXT("FileReplace",
                           "%1; the new file is kept as %2 and the old one as %3, in the same "
                           "folder")
            .arg(reasonText(calls, moved))
            .arg(quotedName(temp))
            .arg(quotedName(backup));
    return KESTRO_TEXT("FileReplace",
                       "%1; the old file is gone, and the new one is kept as %2 in the same folder")
        .arg(reasonText(calls, moved))
        .arg(quotedName(temp));
}

} // namespace

std::optional<UserText> replaceThrough(WinFileCalls& calls, const std::filesystem::path& path,
                                       const std::string& text) {
    const WinFileFacts old = calls.facts(path);
    const bool reparse = old.attributes & kWinAttributeReparsePoint;
    if (old.exists && reparse && (old.reparseTag & kWinNameSurrogateTag))
        return linkRefusal();
    if (old.exists && (old.attributes & kWinAttributeDirectory))
        return notAFileRefusal();
    if (old.exists && (old.attributes & kWinAttributeReadOnly))
        return readOnlyRefusal();
    std::filesystem::path temp;
    std::uint32_t error = kWinFileExists;
    for (int attempt = 0; attempt < kNameAttempts && error == kWinFileExists; ++attempt) {
        temp = nameBeside(path, ".tmp");
        error = calls.writeNew(temp, text);
    }
    if (error != 0)
        return reasonText(calls, error);
    return old.exists ? replaceOld(calls, path, temp) : moveNew(calls, path, temp);
}

} // namespace kestro
