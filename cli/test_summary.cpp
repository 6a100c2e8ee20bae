#include "cli/test_summary.h"

#include "cli/json_output.h"
#include "cli/table.h"
#include "config/button_test_report.h"
#include "config/button_test_verdicts.h"
#include "config/setting_items.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace kestro::cli {

namespace {

bool modesKnown(const ButtonTest& test) {
    for (int n = 1; n <= kEncoders; ++n)
        if (test.encoder(n).mode < 0)
            return false;
    return true;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// "B2-B8 B10": the buttons not tried, runs written as ranges.
std::string untried(const ButtonTest& test) {
    std::string text;
    for (int b = 1; b <= kTestedButtons; ++b) {
        if (test.button(b).tried)
            continue;
        int last = b;
        while (last < kTestedButtons && !test.button(last + 1).tried)
            ++last;
        text += (text.empty() ? "B" : " B") + std::to_string(b);
        if (last > b)
            text += "-B" + std::to_string(last);
        b = last;
    }
    return text;
}

// A length, or why there is none in the shortest's cell.
std::string lengthCell(const ButtonTest& test, int b, PressLength length, bool shortest) {
    if (test.button(b).measured > 0)
        return millisecondsText(length, 1) + " ms";
    const std::string why = english(lengthUnknownText(test, b));
    return shortest && !why.empty() ? why : "-";
}

void printText(const ButtonTest& test, double seconds, std::ostream& out) {
    out << "Summary of " << secondsText(seconds) << " s: " << english(buttonTestTally(test))
        << "\n";
    for (const Verdict& verdict : wiringVerdicts(test))
        out << english(verdict.text) << "\n";
    if (!modesKnown(test))
        out << "Encoder modes unknown: bounces are counted on every button.\n";
    std::vector<Row> buttons = {{"button", "presses", "shortest", "longest", "bounces"}};
    for (int b = 1; b <= kTestedButtons; ++b) {
        const ButtonFigures& f = test.button(b);
        if (f.tried)
            buttons.push_back({"B" + std::to_string(b), std::to_string(f.presses),
                               lengthCell(test, b, f.shortest, true),
                               lengthCell(test, b, f.longest, false),
                               test.drivenByEncoder(b) ? "encoder" : std::to_string(f.bounces)});
    }
    if (buttons.size() > 1)
        printTable(buttons, out);
    std::vector<Row> encoders = {{"encoder", "mode", "steps", "against"}};
    for (int n = 1; n <= kEncoders; ++n) {
        const EncoderFigures& e = test.encoder(n);
        if (e.mode > 0)
            encoders.push_back({"encoder" + std::to_string(n), english(encoderModeText(e)),
                                "B" + std::to_string(2 * n - 1) + " " + std::to_string(e.steps[0]) +
                                    "  B" + std::to_string(2 * n) + " " +
                                    std::to_string(e.steps[1]),
                                std::to_string(e.against)});
    }
    if (encoders.size() > 1)
        printTable(encoders, out);
    if (test.tried() < kTestedButtons)
        out << "not tried: " << untried(test) << "\n";
}

const char* lostCountWord(LossCount how) {
    switch (how) {
    case LossCount::Estimated:
        return "estimated";
    case LossCount::Possible:
        return "at least";
    case LossCount::Exact:
        break;
    }
    return "exact";
}

Json milliseconds(const ButtonFigures& figures, PressLength length) {
    if (figures.measured == 0)
        return nullptr;
    return thousandths(std::chrono::duration<double, std::milli>(length).count());
}

void printJson(const ButtonTest& test, double seconds, std::ostream& out) {
    Json buttons = Json::array();
    for (int b = 1; b <= kTestedButtons; ++b) {
        const ButtonFigures& f = test.button(b);
        const std::string why = english(lengthUnknownText(test, b));
        buttons.push_back({{"button", b},
                           {"tried", f.tried},
                           {"presses", f.presses},
                           {"shortest_ms", milliseconds(f, f.shortest)},
                           {"longest_ms", milliseconds(f, f.longest)},
                           {"length_unknown", why.empty() ? Json() : Json(why)},
                           {"bounces", f.bounces},
                           {"encoder", test.drivenByEncoder(b) ? Json((b + 1) / 2) : Json()}});
    }
    Json encoders = Json::array();
    for (int n = 1; n <= kEncoders; ++n) {
        const EncoderFigures& e = test.encoder(n);
        // An encoder that is off drives nothing: it has no steps.
        const bool on = e.mode > 0;
        encoders.push_back({{"encoder", n},
                            {"buttons", {2 * n - 1, 2 * n}},
                            {"mode", e.mode >= 0 ? Json(english(encoderModeText(e))) : Json()},
                            {"steps", on ? Json{e.steps[0], e.steps[1]} : Json()},
                            {"against", on ? Json(e.against) : Json()}});
    }
    Json verdicts = Json::array();
    for (const Verdict& verdict : wiringVerdicts(test))
        verdicts.push_back({{"kind", verdictName(verdict.kind)},
                            {"buttons", verdict.buttons},
                            {"encoders", verdict.encoders},
                            {"text", english(verdict.text)}});
    printJsonLine({{"type", "summary"},
                   {"time", thousandths(seconds)},
                   {"reports", test.reports()},
                   {"lost", test.lost()},
                   // Counted, inferred from a gap in a steady stream, or a
                   // lower bound where a queue overflowed uncounted.
                   {"lostCount", lostCountWord(test.lostHow())},
                   {"tried", test.tried()},
                   {"presses", test.presses()},
                   {"bounces", test.bounces()},
                   {"verdicts", verdicts},
                   {"buttons", buttons},
                   {"encoders", encoders}},
                  out);
}

} // namespace

void printTestSummary(const ButtonTest& test, double seconds, bool json, std::ostream& out) {
    if (json)
        printJson(test, seconds, out);
    else
        printText(test, seconds, out);
    out.flush();
}

} // namespace kestro::cli
