/*
 * Turns a button test into summary text and a CSV export. The summaries choose their wording by
 * how certain the loss count is. The CSV writes a header of fixed columns and then one total row,
 * one row per wiring verdict, one per button and one per encoder. Each row puts its values by
 * column name into an otherwise empty line. Board-supplied text passes through inert() before
 * quoting so that spreadsheets never evaluate it, and file names replace characters that common
 * file systems reject.
 */
#include "config/button_test_report.h"

#include "config/button_test_verdicts.h"
#include "config/setting_items.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace kestro {

namespace {

// A cell that holds a comma, a quote or a line break is quoted, its quotes
// doubled; so is one that inert() made text.
std::string quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos && !cell.starts_with('\''))
        return cell;
    std::string text = "\"";
    for (const char c : cell)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

// A text the board gave, in a cell a spreadsheet would take for a formula
// ("=HYPERLINK(…)", "-1+2"), is made plain text by a leading apostrophe, as
// spreadsheets themselves write it.
std::string inert(const std::string& cell) {
    // A leading =, +, -, @, tab or CR marks a formula. "-1+2" becomes "'-1+2", which quoted() then
    // wraps in quotes.
    const bool formula =
        !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
    return formula ? '\'' + cell : cell;
}

// This order is the file's column order; row() finds each value's place by looking up its name
// here.
constexpr std::array<std::string_view, 22> kColumns = {
    "kind",           "number",       "buttons",       "mode",           "tried",
    "presses",        "shortest_ms",  "longest_ms",    "length_unknown", "bounces",
    "steps_first",    "steps_second", "steps_against", "reports",        "lost_reports",
    "lost_certainty", "board",        "version",       "begun",          "saved",
    "verdict",        "text"};

std::string_view certaintyName(LossCount how) {
    switch (how) {
    case LossCount::Estimated:
        return "estimated";
    case LossCount::Possible:
        return "possible";
    case LossCount::Exact:
        break;
    }
    // Exact, and any value not listed, read as "exact".
    return "exact";
}

std::string join(const std::vector<std::string>& cells) {
    std::string line;
    bool first = true;
    for (const std::string& cell : cells) {
        // exchange returns the old flag and clears it, so only the first cell gets no comma before
        // it.
        if (!std::exchange(first, false))
            line += ',';
        line += quoted(cell);
    }
    // Each line ends with CR LF.
    return line + "\r\n";
}

// Each kind of row fills its own columns; the others stay empty.
using Cells = std::initializer_list<std::pair<std::string_view, std::string>>;
std::string row(Cells cells) {
    // One empty cell per column, so columns a row does not name stay empty.
    std::vector<std::string> line(kColumns.size());
    for (const auto& [column, value] : cells)
        // A misspelt column is a fault of ours: at() stops the tests on it.
        line.at(std::find(kColumns.begin(), kColumns.end(), column) - kColumns.begin()) = value;
    return join(line);
}

std::string number(std::uint64_t figure) {
    return std::to_string(figure);
}

UserText triedText(const ButtonTest& test) {
    // The count decides the verb's form in some languages, not the noun's.
    return KESTRO_TEXT_N("ButtonTest", "%n of %1 buttons tried", "%n of %1 buttons tried")
        .n(countOf(test.tried()))
        .arg(kTestedButtons);
}

// "about" when some of the lost were inferred from a gap in a stream, "at
// least" when a queue overflowed uncounted.
UserText lostText(const ButtonTest& test) {
    const int lost = countOf(test.lost());
    switch (test.lostHow()) {
    case LossCount::Estimated:
        return KESTRO_TEXT_N("ButtonTest", "about %n reports lost", "about %n report lost").n(lost);
    case LossCount::Possible:
        return KESTRO_TEXT_N("ButtonTest", "at least %n reports lost", "at least %n report lost")
            .n(lost);
    case LossCount::Exact:
        break;
    }
    return KESTRO_TEXT_N("ButtonTest", "%n reports lost", "%n report lost").n(lost);
}

// The tally's own short form of the same.
UserText lostTally(const ButtonTest& test) {
    const int lost = countOf(test.lost());
    switch (test.lostHow()) {
    case LossCount::Estimated:
        return KESTRO_TEXT_N("ButtonTest", "about %n lost", "about %n lost").n(lost);
    case LossCount::Possible:
        // A possible loss with nothing counted would read "at least 0 lost", so a sentence without
        // a number replaces it.
        if (lost == 0)
            return KESTRO_TEXT("ButtonTest", "reports may have been lost");
        return KESTRO_TEXT_N("ButtonTest", "at least %n lost", "at least %n lost").n(lost);
    case LossCount::Exact:
        break;
    }
    return KESTRO_TEXT_N("ButtonTest", "%n lost", "%n lost").n(lost);
}

std::string measured(const ButtonFigures& figures, PressLength length) {
    // With nothing measured, shortest and longest are still zero, so the cell stays empty instead.
    return figures.measured > 0 ? millisecondsText(length, 3) : "";
}

std::string buttonNames(const std::vector<int>& buttons) {
    std::string text;
    for (const int b : buttons)
        text += (text.empty() ? "B" : " B") + std::to_string(b);
    return text;
}

} // namespace

UserText buttonTestLine(const ButtonTest& test) {
    // A possible loss with no count gets a warning without a number, any counted loss adds its
    // count in the certainty's wording, and otherwise only the tried count shows.
    if (test.lost() == 0 && test.lostHow() == LossCount::Possible)
        return KESTRO_TEXT("ButtonTest", "%1, reports may have been lost").arg(triedText(test));
    if (test.lost() > 0)
        return KESTRO_TEXT("ButtonTest", "%1, %2").arg(triedText(test)).arg(lostText(test));
    return triedText(test);
}

UserText buttonTestTally(const ButtonTest& test) {
    return KESTRO_TEXT("ButtonTest", "%1, %2, %3, %4, %5")
        .arg(triedText(test))
        .arg(KESTRO_TEXT_N("ButtonTest", "%n presses", "%n press").n(countOf(test.presses())))
        .arg(KESTRO_TEXT_N("ButtonTest", "%n bounces", "%n bounce").n(countOf(test.bounces())))
        .arg(KESTRO_TEXT_N("ButtonTest", "%n reports", "%n report").n(countOf(test.reports())))
        .arg(lostTally(test));
}

std::string millisecondsText(PressLength length, int decimals) {
    decimals = std::clamp(decimals, 0, 3);
    // A negative length reads as zero.
    const long long micros = std::max<long long>(
        std::chrono::duration_cast<std::chrono::microseconds>(length).count(), 0);
    long long step = 1; // microseconds in the last digit shown
    long long digits = 1;
    for (int d = decimals; d < 3; ++d)
        step *= 10;
    for (int d = 0; d < decimals; ++d)
        digits *= 10;
    // Rounds half up at the last digit shown. 1234567 µs with 1 decimal gives step 100 and digits
    // 10, so units = (1234567+50)/100 = 12346, which is written as "1234.6".
    const long long units = (micros + step / 2) / step;
    std::string text = std::to_string(units / digits);
    if (decimals > 0) {
        const std::string fraction = std::to_string(units % digits);
        // The fraction is padded with zeros: 1005 µs with 2 decimals gives units 101, so "1"
        // becomes "01" and the text is "1.01".
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

UserText encoderModeText(const EncoderFigures& encoder) {
    // An unknown mode (−1) gives empty text.
    return encoder.mode >= 0 ? encoderModeItem(encoder.mode) : UserText{};
}

UserText lengthUnknownText(const ButtonTest& test, int b) {
    const ButtonFigures& f = test.button(b);
    // Only a button that was pressed but never measured gets a reason; an untouched or measured
    // button gets none.
    if (f.presses == 0 || f.measured > 0)
        return {};
    switch (f.unknown) {
    case LengthUnknown::HeldAtStart:
        return KESTRO_TEXT("ButtonTest", "held when the test began");
    case LengthUnknown::ReportsLost:
        return KESTRO_TEXT("ButtonTest", "reports were lost");
    case LengthUnknown::BoardAway:
        return KESTRO_TEXT("ButtonTest", "the board was unplugged");
    case LengthUnknown::Known:
        break;
    }
    // Known with nothing measured means the only press is still under way.
    return test.held(b) ? KESTRO_TEXT("ButtonTest", "still held") : UserText{};
}

std::string utcTimeText(std::chrono::system_clock::time_point time) {
    // Flooring keeps times before the epoch on the right day, so the time of day always falls in 0
    // to 24 hours.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    char text[32];
    // This writes the UTC time in ISO 8601 form, with a trailing Z.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string buttonTestCsv(const ButtonTest& test, const TestedBoard& board,
                          std::chrono::system_clock::time_point saved) {
    // The header row uses the same names row() looks up.
    std::string csv = join({kColumns.begin(), kColumns.end()});
    csv += row({{"kind", "total"},
                {"tried", number(test.tried())},
                {"presses", number(test.presses())},
                {"bounces", number(test.bounces())},
                {"reports", number(test.reports())},
                {"lost_reports", number(test.lost())},
                {"lost_certainty", std::string(certaintyName(test.lostHow()))},
                {"board", inert(board.serial)},
                {"version", inert(board.version)},
                {"begun", utcTimeText(test.began())},
                {"saved", utcTimeText(saved)}});
    // Verdicts are numbered from 1 in the order wiringVerdicts returns them.
    int n = 0;
    for (const Verdict& verdict : wiringVerdicts(test))
        csv += row({{"kind", "verdict"},
                    {"number", number(++n)},
                    {"buttons", buttonNames(verdict.buttons)},
                    {"verdict", verdictName(verdict.kind)},
                    {"text", english(verdict.text)}});
    for (int b = 1; b <= kTestedButtons; ++b) {
        const ButtonFigures& f = test.button(b);
        // Encoder e drives B(2e−1) and B(2e); B5 and B6 both give e = 3.
        const int e = (b + 1) / 2;
        csv +=
            row({{"kind", "button"},
                 {"number", number(b)},
                 {"buttons", "B" + number(b)},
                 {"mode", test.drivenByEncoder(b) ? english(encoderModeText(test.encoder(e))) : ""},
                 {"tried", f.tried ? "1" : "0"},
                 {"presses", number(f.presses)},
                 {"shortest_ms", measured(f, f.shortest)},
                 {"longest_ms", measured(f, f.longest)},
                 {"length_unknown", english(lengthUnknownText(test, b))},
                 {"bounces", number(f.bounces)}});
    }
    for (int e = 1; e <= kEncoders; ++e) {
        const EncoderFigures& f = test.encoder(e);
        // An encoder that is off drives nothing: it has no steps to show.
        const bool on = f.mode > 0;
        csv += row({{"kind", "encoder"},
                    {"number", number(e)},
                    {"buttons", encoderButtons(e)},
                    {"mode", english(encoderModeText(f))},
                    {"steps_first", on ? number(f.steps[0]) : ""},
                    {"steps_second", on ? number(f.steps[1]) : ""},
                    {"steps_against", on ? number(f.against) : ""}});
    }
    return csv;
}

namespace {

std::string testFileName(const std::string& serial, std::string_view date, const char* type) {
    // An empty serial falls back to a fixed base name.
    std::string name = serial.empty() ? std::string("kestro") : serial;
    // Control characters and characters common file systems reject become '_', so "A/B:1" becomes
    // "A_B_1".
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return name + "-test-" + std::string(date) + type;
}

} // namespace

std::string testCsvFileName(const std::string& serial, std::string_view date) {
    return testFileName(serial, date, ".csv");
}

std::string testPdfFileName(const std::string& serial, std::string_view date) {
    return testFileName(serial, date, ".pdf");
}

} // namespace kestro
