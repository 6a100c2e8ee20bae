/*
 * Judges a button test's figures by four checks run in a fixed order: buttons never pressed alone,
 * encoder steps against the turn, encoder pulses shorter than a game frame, and bounces. Each
 * check appends its own verdicts to one shared list, and only when none appended anything is a
 * single NoFault verdict added, naming the presses and steps it rested on. Encoder n is read
 * through buttons 2n-1 and 2n throughout, and every limit comes from threshold(). verdictName
 * gives each kind a fixed name, and gameSafePulseWidthMs picks a width from the board's pulse
 * width list.
 */
#include "config/button_test_verdicts.h"

#include "config/button_test_report.h"
#include "config/protocol.h"

#include <algorithm>
#include <optional>
#include <string>

namespace kestro {

namespace {

UserText shortOrGhost() {
    return KESTRO_TEXT("ButtonTest", "A short between their wires, or a matrix ghost?");
}

// Two buttons that each name only the other give one verdict, said at the lower number: for B5 and
// B9, b = 5 writes it and b = 9 is skipped. Any other grouping gives each listed button its own
// verdict, so three buttons always pressed together give three.
void neverAlone(const ButtonTest& test, std::vector<Verdict>& verdicts) {
    for (int b = 1; b <= kTestedButtons; ++b) {
        const std::vector<int> with = buttonNumbers(test.neverAloneWith(b));
        if (with.empty())
            continue;
        const int other = with.front();
        const bool pair =
            with.size() == 1 && buttonNumbers(test.neverAloneWith(other)) == std::vector<int>{b};
        if (pair && other < b)
            continue; // said with the other one
        UserText text =
            pair ? KESTRO_TEXT("ButtonTest",
                               "B%1 and B%2 were never pressed alone: always together. %3")
                       .arg(b)
                       .arg(other)
                       .arg(shortOrGhost())
                 : KESTRO_TEXT("ButtonTest", "B%1 was never pressed alone: always with %2. %3")
                       .arg(b)
                       .arg(listed(numberRuns(with, "B")))
                       .arg(shortOrGhost());
        // The button judged comes first, then those it was always pressed with.
        std::vector<int> buttons = {b};
        buttons.insert(buttons.end(), with.begin(), with.end());
        verdicts.push_back({VerdictKind::NeverAlone, buttons, {}, std::move(text)});
    }
}

void againstTheTurn(const ButtonTest& test, std::vector<Verdict>& verdicts) {
    for (int n = 1; n <= kEncoders; ++n) {
        const EncoderFigures& e = test.encoder(n);
        // Only encoders in a mode above 0 with at least one step against the turn are judged; %n
        // counts the steps both ways, %2 those against.
        if (e.mode <= 0 || e.against == 0)
            continue;
        verdicts.push_back(
            {VerdictKind::AgainstTheTurn,
             {2 * n - 1, 2 * n},
             {n},
             KESTRO_TEXT_N("ButtonTest",
                           "Encoder %1: %2 of %n steps against the turn. A worn or bouncing "
                           "contact, or the wrong mode?",
                           "Encoder %1: %2 of %n step against the turn. A worn or bouncing "
                           "contact, or the wrong mode?")
                 .n(countOf(e.steps[0] + e.steps[1]))
                 .arg(n)
                 .arg(e.against)});
    }
}

// The shortest pulse measured on encoder n's buttons, if any was.
std::optional<PressLength> shortestPulse(const ButtonTest& test, int n) {
    // Only buttons with at least one measured press count; where neither has one, no pulse is
    // given and tooShort passes the encoder over.
    std::optional<PressLength> shortest;
    for (const int b : {2 * n - 1, 2 * n}) {
        const ButtonFigures& f = test.button(b);
        if (f.measured > 0 && (!shortest || f.shortest < *shortest))
            shortest = f.shortest;
    }
    return shortest;
}

void tooShort(const ButtonTest& test, std::vector<Verdict>& verdicts) {
    const PressLength frame = threshold(Threshold::GameFrame).time;
    std::vector<int> encoders;
    std::vector<int> buttons;
    std::optional<PressLength> shortest;
    for (int n = 1; n <= kEncoders; ++n) {
        const std::optional<PressLength> pulse = shortestPulse(test, n);
        // An encoder counts only while its second button is driven by it and its shortest pulse
        // falls under the frame; all such encoders share one verdict quoting the least pulse among
        // them, so pulses of 12 and 9 ms under the frame's threshold give one verdict saying 9.
        if (!test.drivenByEncoder(2 * n) || !pulse || *pulse >= frame)
            continue;
        encoders.push_back(n);
        buttons.insert(buttons.end(), {2 * n - 1, 2 * n});
        shortest = shortest ? std::min(*shortest, *pulse) : *pulse;
    }
    if (encoders.empty())
        return;
    verdicts.push_back(
        {VerdictKind::TooShort, buttons, encoders,
         KESTRO_TEXT_N("ButtonTest",
                       "Encoders %1 pulse for as little as %2 ms, less than one frame of a game "
                       "at 60 frames a second (%3 ms): a game may miss their steps. A pulse "
                       "width of %4 ms would do.",
                       "Encoder %1 pulses for as little as %2 ms, less than one frame of a game "
                       "at 60 frames a second (%3 ms): a game may miss its steps. A pulse width "
                       "of %4 ms would do.")
             .n(static_cast<int>(encoders.size()))
             .arg(listed(numberRuns(encoders)))
             .arg(UserText::decimal(millisecondsText(*shortest, 1)))
             .arg(UserText::decimal(millisecondsText(frame, 1)))
             .arg(gameSafePulseWidthMs())});
}

void bounces(const ButtonTest& test, std::vector<Verdict>& verdicts) {
    std::vector<int> buttons;
    // Bounces on encoder-driven buttons are left to the encoder checks; one verdict lists every
    // other button that bounced.
    for (int b = 1; b <= kTestedButtons; ++b)
        if (test.bounced(b) && !test.drivenByEncoder(b))
            buttons.push_back(b);
    if (buttons.empty())
        return;
    verdicts.push_back(
        {VerdictKind::Bounce,
         buttons,
         {},
         KESTRO_TEXT_N("ButtonTest",
                       "%n buttons bounced: %1. A press within %2 ms of the same button's "
                       "release, or one shorter than %3 ms, is a bounce. A worn or dirty "
                       "contact?",
                       "One button bounced: %1. A press within %2 ms of the same button's "
                       "release, or one shorter than %3 ms, is a bounce. A worn or dirty "
                       "contact?")
             .n(static_cast<int>(buttons.size()))
             .arg(listed(numberRuns(buttons, "B")))
             .arg(millisecondsText(threshold(Threshold::QuickPress).time, 0))
             .arg(millisecondsText(threshold(Threshold::ShortPress).time, 0))});
}

Verdict noFault(const ButtonTest& test) {
    std::uint64_t presses = 0;
    std::uint64_t steps = 0;
    // Presses are counted only on buttons no encoder drives, and steps only on encoders in a mode
    // above 0, in 64 bits so the sums cannot overflow.
    for (int b = 1; b <= kTestedButtons; ++b)
        if (!test.drivenByEncoder(b))
            presses += test.button(b).presses;
    for (int n = 1; n <= kEncoders; ++n)
        if (test.encoder(n).mode > 0)
            steps += test.encoder(n).steps[0] + test.encoder(n).steps[1];
    // With nothing counted, the verdict says there is nothing to judge yet rather than that no
    // fault was seen.
    if (presses == 0 && steps == 0)
        return {VerdictKind::NoFault,
                {},
                {},
                KESTRO_TEXT("ButtonTest", "Nothing to judge yet: no button was pressed and no "
                                          "encoder turned.")};
    return {
        VerdictKind::NoFault,
        {},
        {},
        // The figures have a context of their own: inside this sentence
        // some languages decline them otherwise than in the tally.
        KESTRO_TEXT("NoFault", "No fault seen in %1 and %2.")
            .arg(KESTRO_TEXT_N("NoFault", "%n presses", "%n press").n(countOf(presses)))
            .arg(
                KESTRO_TEXT_N("NoFault", "%n encoder steps", "%n encoder step").n(countOf(steps)))};
}

} // namespace

// The checks run in the order of VerdictKind, which keeps faults in that order in the list.
std::vector<Verdict> wiringVerdicts(const ButtonTest& test) {
    std::vector<Verdict> verdicts;
    neverAlone(test, verdicts);
    againstTheTurn(test, verdicts);
    tooShort(test, verdicts);
    bounces(test, verdicts);
    if (verdicts.empty())
        verdicts.push_back(noFault(test));
    return verdicts;
}

const char* verdictName(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::NeverAlone:
        return "never_alone";
    case VerdictKind::AgainstTheTurn:
        return "against_the_turn";
    case VerdictKind::TooShort:
        return "too_short";
    case VerdictKind::Bounce:
        return "bounce";
    case VerdictKind::NoFault:
        return "no_fault";
    }
    // A value outside the five kinds gets an empty name.
    return "";
}

int gameSafePulseWidthMs() {
    const auto frame = threshold(Threshold::GameFrame).time;
    // The first width in the list's order that reaches a frame; where none does, the list's last.
    for (int index = 0; index < kPulseWidthItems; ++index)
        if (std::chrono::milliseconds(pulseWidthMs(index)) >= frame)
            return pulseWidthMs(index);
    return pulseWidthMs(kPulseWidthItems - 1);
}

} // namespace kestro
