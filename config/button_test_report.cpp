#include "config/button_test_report.h"

#include "config/setting_items.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <utility>

namespace kestro {

namespace {

// No cell holds a comma, a quote or a line break: none needs quoting.
std::string join(std::initializer_list<std::string> cells) {
    std::string line;
    bool first = true;
    for (const std::string& cell : cells) {
        if (!std::exchange(first, false))
            line += ',';
        line += cell;
    }
    return line + "\r\n";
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

std::string buttonTestCsv(const ButtonTest& test) {
    std::string csv =
        join({"kind", "number", "buttons", "mode", "tried", "presses", "shortest_ms", "longest_ms",
              "bounces", "steps_first", "steps_second", "reports", "lost_reports"});
    csv += join({"total", "", "", "", std::to_string(test.tried()), std::to_string(test.presses()),
                 "", "", std::to_string(test.bounces()), "", "", std::to_string(test.reports()),
                 std::to_string(test.lost())});
    for (int b = 1; b <= kTestedButtons; ++b) {
        const ButtonFigures& f = test.button(b);
        const int n = (b + 1) / 2;
        csv += join({"button", std::to_string(b), "B" + std::to_string(b),
                     test.drivenByEncoder(b) ? encoderModeText(test.encoder(n)) : "",
                     f.tried ? "1" : "0", std::to_string(f.presses), measured(f, f.shortest),
                     measured(f, f.longest), std::to_string(f.bounces), "", "", "", ""});
    }
    for (int n = 1; n <= kEncoders; ++n) {
        const EncoderFigures& e = test.encoder(n);
        csv += join({"encoder", std::to_string(n), encoderButtons(n), encoderModeText(e), "", "",
                     "", "", "", std::to_string(e.steps[0]), std::to_string(e.steps[1]), "", ""});
    }
    return csv;
}

} // namespace kestro
