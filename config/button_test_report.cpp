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
// doubled.
std::string quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string text = "\"";
    for (const char c : cell)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

constexpr std::array<std::string_view, 21> kColumns = {
    "kind",        "number",       "buttons",       "mode",           "tried",
    "presses",     "shortest_ms",  "longest_ms",    "length_unknown", "bounces",
    "steps_first", "steps_second", "steps_against", "reports",        "lost_reports",
    "board",       "version",      "begun",         "saved",          "verdict",
    "text"};

std::string join(const std::vector<std::string>& cells) {
    std::string line;
    bool first = true;
    for (const std::string& cell : cells) {
        if (!std::exchange(first, false))
            line += ',';
        line += quoted(cell);
    }
    return line + "\r\n";
}

// Each kind of row fills its own columns; the others stay empty.
using Cells = std::initializer_list<std::pair<std::string_view, std::string>>;
std::string row(Cells cells) {
    std::vector<std::string> line(kColumns.size());
    for (const auto& [column, value] : cells)
        // A misspelt column is a fault of ours: at() stops the tests on it.
        line.at(std::find(kColumns.begin(), kColumns.end(), column) - kColumns.begin()) = value;
    return join(line);
}

std::string number(std::uint64_t figure) {
    return std::to_string(figure);
}

std::string counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string triedText(const ButtonTest& test) {
    return std::to_string(test.tried()) + " of " + std::to_string(kTestedButtons) +
           " buttons tried";
}

// "about " when some of the lost were inferred from a gap in a stream,
// "at least " when a queue overflowed uncounted.
const char* lostQualifier(const ButtonTest& test) {
    switch (test.lostHow()) {
    case LossCount::Estimated:
        return "about ";
    case LossCount::Possible:
        return "at least ";
    case LossCount::Exact:
        break;
    }
    return "";
}

std::string measured(const ButtonFigures& figures, PressLength length) {
    return figures.measured > 0 ? millisecondsText(length, 3) : "";
}

std::string buttonNames(const std::vector<int>& buttons) {
    std::string text;
    for (const int b : buttons)
        text += (text.empty() ? "B" : " B") + std::to_string(b);
    return text;
}

} // namespace

std::string buttonTestLine(const ButtonTest& test) {
    std::string line = triedText(test);
    if (test.lost() == 0 && test.lostHow() == LossCount::Possible)
        line += ", reports may have been lost";
    else if (test.lost() > 0)
        line += ", " + std::string(lostQualifier(test)) +
                counted(test.lost(), "report lost", "reports lost");
    return line;
}

std::string buttonTestTally(const ButtonTest& test) {
    return triedText(test) + ", " + counted(test.presses(), "press", "presses") + ", " +
           counted(test.bounces(), "bounce", "bounces") + ", " +
           counted(test.reports(), "report", "reports") + ", " + lostQualifier(test) +
           std::to_string(test.lost()) + " lost";
}

std::string millisecondsText(PressLength length, int decimals) {
    decimals = std::clamp(decimals, 0, 3);
    const long long micros = std::max<long long>(
        std::chrono::duration_cast<std::chrono::microseconds>(length).count(), 0);
    long long step = 1; // microseconds in the last digit shown
    long long digits = 1;
    for (int d = decimals; d < 3; ++d)
        step *= 10;
    for (int d = 0; d < decimals; ++d)
        digits *= 10;
    const long long units = (micros + step / 2) / step;
    std::string text = std::to_string(units / digits);
    if (decimals > 0) {
        const std::string fraction = std::to_string(units % digits);
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string encoderModeText(const EncoderFigures& encoder) {
    return encoder.mode >= 0 ? encoderModeItem(encoder.mode) : "";
}

UserText lengthUnknownText(const ButtonTest& test, int b) {
    const ButtonFigures& f = test.button(b);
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
    return test.held(b) ? KESTRO_TEXT("ButtonTest", "still held") : UserText{};
}

std::string utcTimeText(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string buttonTestCsv(const ButtonTest& test, const TestedBoard& board,
                          std::chrono::system_clock::time_point saved) {
    std::string csv = join({kColumns.begin(), kColumns.end()});
    csv += row({{"kind", "total"},
                {"tried", number(test.tried())},
                {"presses", number(test.presses())},
                {"bounces", number(test.bounces())},
                {"reports", number(test.reports())},
                {"lost_reports", number(test.lost())},
                {"board", board.serial},
                {"version", board.version},
                {"begun", utcTimeText(test.began())},
                {"saved", utcTimeText(saved)}});
    int n = 0;
    for (const Verdict& verdict : wiringVerdicts(test))
        csv += row({{"kind", "verdict"},
                    {"number", number(++n)},
                    {"buttons", buttonNames(verdict.buttons)},
                    {"verdict", verdictName(verdict.kind)},
                    {"text", english(verdict.text)}});
    for (int b = 1; b <= kTestedButtons; ++b) {
        const ButtonFigures& f = test.button(b);
        const int e = (b + 1) / 2;
        csv += row({{"kind", "button"},
                    {"number", number(b)},
                    {"buttons", "B" + number(b)},
                    {"mode", test.drivenByEncoder(b) ? encoderModeText(test.encoder(e)) : ""},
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
                    {"mode", encoderModeText(f)},
                    {"steps_first", on ? number(f.steps[0]) : ""},
                    {"steps_second", on ? number(f.steps[1]) : ""},
                    {"steps_against", on ? number(f.against) : ""}});
    }
    return csv;
}

std::string testCsvFileName(const std::string& serial, std::string_view date) {
    std::string name = serial.empty() ? std::string("kestro") : serial;
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return name + "-test-" + std::string(date) + ".csv";
}

} // namespace kestro
