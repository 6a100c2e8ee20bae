/*
 * Writes a button test and its report's subject as one JSON document and reads such a document
 * back into a fresh ButtonTest, so that a second program draws the same figures. ButtonTestState
 * reaches the test's and the contact history's members directly. Its writers and readers mirror
 * each other field by field, with the button, encoder and edge rows as positional arrays whose
 * order both sides must keep. Reading checks the format, version, table sizes and enumeration
 * ranges, and any throw along the way ends as no result. Translatable sentences cross as JSON
 * objects whose strings are kept for the program's life.
 */
#include "config/button_test_state.h"

#include <nlohmann/json.hpp>

#include <set>

namespace kestro {

namespace {

using StateJson = nlohmann::json;

// Tells this document from any other JSON a user might hand over.
constexpr const char* kFormat = "kestro-button-test";
// readButtonTestState refuses any other version, so a change to the rows' layout needs this
// raised.
constexpr int kFormatVersion = 1;

// A UserText points at its words: those read back live as long as the
// program, which renders one report and ends.
const char* kept(const std::string& words) {
    // The set only grows; inserting words already held returns the stored copy, and a std::set
    // element never moves, so every pointer handed out stays valid.
    static std::set<std::string> all;
    return all.insert(words).first->c_str();
}

// A sentence with a source is written as its context, source and optional singular form; one
// without is written as its plain words. A count below 0 and a false decimal flag are left out,
// and the arguments nest as sentences of their own.
StateJson userText(const UserText& text) {
    StateJson json = StateJson::object();
    if (text.source) {
        json["context"] = text.context ? text.context : "";
        json["source"] = text.source;
        if (text.singular)
            json["singular"] = text.singular;
    } else {
        json["plain"] = text.plain;
    }
    if (text.count >= 0)
        json["count"] = text.count;
    if (text.decimalFigure)
        json["decimal"] = true;
    if (!text.args.empty()) {
        json["args"] = StateJson::array();
        for (const UserText& arg : text.args)
            json["args"].push_back(userText(arg));
    }
    return json;
}

// Nested no deeper than any sentence config/ words; a document nested
// deeper is no report of ours and would only cost stack.
UserText userText(const StateJson& json, int depth = 0) {
    // A member that is not an object, or a nesting deeper than 16, throws; readButtonTestState's
    // catch turns that into no result.
    if (depth > 16 || !json.is_object())
        throw std::out_of_range("not a sentence");
    UserText text;
    if (json.contains("source")) {
        // Whenever source is present, context must be too, or at() throws; the writer always puts
        // one, as "" for a null context.
        text.context = kept(json.at("context").get<std::string>());
        text.source = kept(json.at("source").get<std::string>());
        if (json.contains("singular"))
            text.singular = kept(json.at("singular").get<std::string>());
    } else {
        text.plain = json.at("plain").get<std::string>();
    }
    // An absent count reads as -1, the value the writer leaves out.
    text.count = json.value("count", -1);
    text.decimalFigure = json.value("decimal", false);
    if (json.contains("args"))
        for (const StateJson& arg : json.at("args"))
            text.args.push_back(userText(arg, depth + 1));
    return text;
}

// The clock's own ticks, unscaled: duration() reads them back in the same units, so writer and
// reader must share ReportClock's period.
long long ticks(ReportClock::duration length) {
    return static_cast<long long>(length.count());
}

ReportClock::duration duration(const StateJson& json) {
    return ReportClock::duration(json.get<ReportClock::duration::rep>());
}

// Milliseconds since the epoch; anything finer is dropped, so a time read back is cut to the whole
// millisecond.
long long wallMs(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point wallTime(const StateJson& json) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(json.get<long long>())));
}

// An index into one of the test's tables, refused where it points outside.
std::size_t index(const StateJson& json, std::size_t size) {
    const auto i = json.get<std::size_t>();
    // An index equal to size is refused too, so callers pass one past the last value they admit.
    if (i >= size)
        throw std::out_of_range("index");
    return i;
}

} // namespace

// Gathers the writing and reading of the test's tables; each reader fills exactly what the writer
// of the same name wrote.
struct ButtonTestState {
    static StateJson figures(const ButtonTest& test) {
        StateJson buttons = StateJson::array();
        // Seven positions per button: tried, presses, bounces, measured, shortest, longest, and
        // why its lengths are unknown.
        for (const ButtonFigures& f : test.buttons_)
            buttons.push_back({f.tried, f.presses, f.bounces, f.measured, ticks(f.shortest),
                               ticks(f.longest), static_cast<int>(f.unknown)});
        StateJson encoders = StateJson::array();
        for (const EncoderFigures& e : test.encoders_)
            encoders.push_back({e.mode, e.steps[0], e.steps[1], e.against});
        StateJson companions = StateJson::array();
        // seenPresses_ and companions_ share index k; the bitset's string puts its highest bit
        // first, the order its string constructor reads back.
        for (std::size_t k = 0; k < test.companions_.size(); ++k)
            companions.push_back({test.seenPresses_[k], test.companions_[k].to_string()});
        return {{"began", wallMs(test.began_)},
                {"reports", test.reports_},
                {"lost", test.lost_},
                {"lostHow", static_cast<int>(test.lostHow_)},
                {"held", test.held_},
                {"buttons", buttons},
                {"encoders", encoders},
                {"companions", companions},
                {"history", history(test.history_)}};
    }

    static StateJson history(const ContactHistory& kept) {
        StateJson contacts = StateJson::array();
        for (int b = 1; b <= ContactHistory::kContacts; ++b) {
            const auto k = static_cast<std::size_t>(b - 1);
            const ShortCounts shorter = kept.short_[k];
            // A contact with no edge, no count under the short press and default length counts is
            // left out; reading clears the history first, so it comes back empty all the same.
            if (kept.edgeCount(b) == 0 && shorter.underShortPress == 0 &&
                kept.lengths_[k] == LengthCounts{})
                continue;
            StateJson edges = StateJson::array();
            for (const ContactEdge& edge : kept.edges(b))
                edges.push_back({ticks(edge.at.time_since_epoch()), edge.marks});
            contacts.push_back({{"button", b},
                                {"edges", edges},
                                {"lengths", kept.lengths_[k]},
                                {"underShortPress", shorter.underShortPress},
                                {"underGameFrame", shorter.underGameFrame}});
        }
        return contacts;
    }

    static void figures(const StateJson& json, ButtonTest& test) {
        test.began_ = wallTime(json.at("began"));
        test.reports_ = json.at("reports").get<std::uint64_t>();
        test.lost_ = json.at("lost").get<std::uint64_t>();
        // Admits LossCount values from 0 up to LossCount::Possible; anything higher throws.
        test.lostHow_ = static_cast<LossCount>(
            index(json.at("lostHow"), static_cast<std::size_t>(LossCount::Possible) + 1));
        test.held_ = json.at("held").get<ButtonBytes>();
        const StateJson& buttons = json.at("buttons");
        // The row count must equal the test's own table size; a document from a build with another
        // size is refused rather than cut or padded.
        if (buttons.size() != test.buttons_.size())
            throw std::out_of_range("buttons");
        // tried_ is not stored; it is counted again from the rows' tried flags.
        test.tried_ = 0;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            ButtonFigures& f = test.buttons_[k];
            const StateJson& row = buttons.at(k);
            f.tried = row.at(0).get<bool>();
            f.presses = row.at(1).get<std::uint32_t>();
            f.bounces = row.at(2).get<std::uint32_t>();
            f.measured = row.at(3).get<std::uint32_t>();
            f.shortest = duration(row.at(4));
            f.longest = duration(row.at(5));
            f.unknown = static_cast<LengthUnknown>(
                index(row.at(6), static_cast<std::size_t>(LengthUnknown::BoardAway) + 1));
            test.tried_ += f.tried ? 1 : 0;
        }
        const StateJson& encoders = json.at("encoders");
        if (encoders.size() != test.encoders_.size())
            throw std::out_of_range("encoders");
        for (std::size_t n = 0; n < encoders.size(); ++n) {
            const StateJson& row = encoders.at(n);
            EncoderFigures& e = test.encoders_[n];
            // The mode is clamped into -1 … 3 instead of refused: 7 reads as 3, -5 as -1.
            e.mode = std::clamp(row.at(0).get<int>(), -1, 3);
            e.steps = {row.at(1).get<std::uint32_t>(), row.at(2).get<std::uint32_t>()};
            e.against = row.at(3).get<std::uint32_t>();
        }
        const StateJson& companions = json.at("companions");
        if (companions.size() != test.companions_.size())
            throw std::out_of_range("companions");
        for (std::size_t k = 0; k < companions.size(); ++k) {
            test.seenPresses_[k] = companions.at(k).at(0).get<std::uint32_t>();
            // The bitset refuses anything but its own 0s and 1s.
            test.companions_[k] =
                std::bitset<kTestedButtons>(companions.at(k).at(1).get<std::string>());
        }
        history(json.at("history"), test.history_);
        // Raised only once every table has been read; a throw before this leaves it unchanged,
        // though fields read until then stay written.
        ++test.revision_;
    }

    static void history(const StateJson& json, ContactHistory& kept) {
        // Cleared first, so contacts the document leaves out hold nothing.
        kept.clear();
        for (const StateJson& contact : json) {
            // The document's 1-based button number becomes the 0-based k used for the tables.
            const std::size_t k = index(contact.at("button"), ContactHistory::kContacts + 1) - 1;
            const StateJson& edges = contact.at("edges");
            // More edges than the history keeps per contact is no document of ours.
            if (edges.size() > ContactHistory::kEdgesKept)
                throw std::out_of_range("edges");
            for (const StateJson& edge : edges)
                kept.add(static_cast<int>(k), ReportTime(duration(edge.at(0))),
                         edge.at(1).get<std::uint8_t>());
            kept.lengths_[k] = contact.at("lengths").get<LengthCounts>();
            kept.short_[k] = {contact.at("underShortPress").get<std::uint32_t>(),
                              contact.at("underGameFrame").get<std::uint32_t>()};
        }
    }
};

// The format name and version go first among the members a reader checks, so another program's
// JSON is refused before any figure is read.
std::string buttonTestState(const ButtonTest& test, const ReportSubject& subject) {
    StateJson games = StateJson::array();
    for (const UserText& sentence : subject.games)
        games.push_back(userText(sentence));
    const StateJson json = {{"format", kFormat},
                            {"version", kFormatVersion},
                            {"board",
                             {{"product", subject.board.product},
                              {"serial", subject.board.serial},
                              {"version", subject.board.version}}},
                            {"made", wallMs(subject.made)},
                            {"games", games},
                            {"lengthsOf", subject.lengthsOf.name()},
                            {"test", ButtonTestState::figures(test)}};
    // The board's strings come as the board gave them: bytes that are no
    // UTF-8 are written as U+FFFD rather than refused.
    return json.dump(-1, ' ', false, StateJson::error_handler_t::replace);
}

std::optional<ReadTestState> readButtonTestState(std::string_view text) {
    try {
        // parse() throws on malformed text and at() on a missing member; the catch below takes
        // both.
        const StateJson json = StateJson::parse(text);
        if (json.at("format") != kFormat || json.at("version") != kFormatVersion)
            return std::nullopt;
        ReadTestState read;
        const StateJson& board = json.at("board");
        read.subject.board = {board.at("serial").get<std::string>(),
                              board.at("version").get<std::string>(),
                              board.at("product").get<std::string>()};
        read.subject.made = wallTime(json.at("made"));
        for (const StateJson& sentence : json.at("games"))
            read.subject.games.push_back(userText(sentence));
        // A contact name tracedContact does not know refuses the whole document.
        const auto contact = tracedContact(json.at("lengthsOf").get<std::string>());
        if (!contact)
            return std::nullopt;
        read.subject.lengthsOf = *contact;
        // The test is made fresh and handed to the result only after figures() returned without
        // throwing.
        read.test = std::make_unique<ButtonTest>();
        ButtonTestState::figures(json.at("test"), *read.test);
        return read;
    } catch (const std::exception&) {
        // A parse error, a member missing or of another type, a figure out
        // of range: all say the same, that this is no test of ours.
        return std::nullopt;
    }
}

} // namespace kestro
