// Timed patterns of touches, as a hand and a board make them, and the
// verdicts the button test gives on them.
#include "config/button_test_verdicts.h"
#include "tests/support/report_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestro::test {
namespace {

struct Touch {
    double at; // ms
    int button;
    double length; // ms
};

// The touches as the board reports them: one report per moment a button
// changes, holding every button down then.
ButtonTest played(const std::vector<Touch>& touches, const std::vector<int>& encodersOn) {
    ButtonTest test;
    std::array<int, kEncoders> modes{};
    for (const int n : encodersOn)
        modes[static_cast<std::size_t>(n - 1)] = 1;
    test.setEncoderModes(modes);
    std::map<double, std::vector<std::pair<int, bool>>> edges;
    for (const Touch& t : touches) {
        edges[t.at].push_back({t.button, true});
        edges[t.at + t.length].push_back({t.button, false});
    }
    ButtonBytes held{};
    test.take(held, at(-100));
    for (const auto& [ms, changes] : edges) {
        for (const auto& [button, down] : changes) {
            auto& byte = held[static_cast<std::size_t>((button - 1) / 8)];
            const auto bit = static_cast<std::uint8_t>(1u << ((button - 1) % 8));
            byte = static_cast<std::uint8_t>(down ? byte | bit : byte & ~bit);
        }
        test.take(held, at(ms));
    }
    return test;
}

// n presses of each of the buttons, together, every 300 ms.
std::vector<Touch> together(std::vector<int> buttons, int n, double from = 0) {
    std::vector<Touch> touches;
    for (int i = 0; i < n; ++i)
        for (const int b : buttons)
            touches.push_back({from + 300 * i, b, 60});
    return touches;
}

// Steps of encoder e every 30 ms, pulses of `pulse` ms; the steps numbered
// in `against` go the other way.
std::vector<Touch> turn(int e, int steps, double pulse, std::vector<int> against = {},
                        double from = 0) {
    std::vector<Touch> touches;
    for (int s = 1; s <= steps; ++s) {
        const bool back = std::find(against.begin(), against.end(), s) != against.end();
        touches.push_back({from + 30 * s, 2 * e - (back ? 0 : 1), pulse});
    }
    return touches;
}

// 1,000 presses of 40 to 160 ms over B33 … B128, a hand's pace, some of
// them overlapping the next; and encoder 2 turned both ways with a pause
// where the hand turns back.
std::vector<Touch> cleanSession() {
    std::vector<Touch> touches;
    for (int i = 0; i < 1000; ++i)
        touches.push_back({150.0 * i, 33 + (i * 37) % 96, 40.0 + (i * 7) % 120});
    for (int round = 0; round < 5; ++round) {
        const std::vector<Touch> there = turn(2, 10, 24, {}, 150000.0 + 2000 * round);
        const std::vector<Touch> back =
            turn(2, 10, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 150000.0 + 2000 * round + 700);
        touches.insert(touches.end(), there.begin(), there.end());
        touches.insert(touches.end(), back.begin(), back.end());
    }
    return touches;
}

template <class... Parts> std::vector<Touch> joined(const Parts&... parts) {
    std::vector<Touch> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

struct VerdictCase {
    const char* name;
    std::vector<Touch> touches;
    std::vector<int> encodersOn;
    std::vector<std::string> said; // every verdict, in English
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, SayWhatThePatternShows) {
    const VerdictCase& c = GetParam();
    std::vector<std::string> said;
    for (const Verdict& verdict : wiringVerdicts(played(c.touches, c.encodersOn)))
        said.push_back(english(verdict.text));
    EXPECT_EQ(said, c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Verdicts,
    ::testing::Values(
        VerdictCase{"two_buttons_that_always_change_together",
                    together({4, 12}, 5),
                    {},
                    {"B4 and B12 were never pressed alone: always together. A short between "
                     "their wires, or a matrix ghost?"}},
        // B12 follows B4, which is also pressed alone: a ghost of one way.
        VerdictCase{"a_button_that_always_comes_with_another",
                    joined(together({4, 12}, 3), together({4}, 2, 1000)),
                    {},
                    {"B12 was never pressed alone: always with B4. A short between their "
                     "wires, or a matrix ghost?"}},
        // Twice together is not yet a pattern.
        VerdictCase{"two_presses_together_judge_nothing",
                    together({4, 12}, 2),
                    {},
                    {"No fault seen in 4 presses and 0 encoder steps."}},
        VerdictCase{"fifty_steps_two_against_the_turn",
                    turn(5, 50, 20, {20, 35}),
                    {5},
                    {"Encoder 5: 2 of 50 steps against the turn. A worn or bouncing contact, or "
                     "the wrong mode?"}},
        VerdictCase{"eight_ms_pulses",
                    joined(turn(3, 10, 8), turn(7, 10, 8, {}, 600)),
                    {3, 7},
                    {"Encoders 3 and 7 pulse for as little as 8.0 ms, less than one frame of a "
                     "game at 60 frames a second (16.7 ms): a game may miss their steps. A "
                     "pulse width of 24 ms would do."}},
        // Press 3 ms, up 2 ms, press 40 ms.
        VerdictCase{"a_bounce",
                    {{0, 40, 3}, {5, 40, 40}},
                    {},
                    {"One button bounced: B40. A press within 10 ms of the same button's "
                     "release, or one shorter than 5 ms, is a bounce. A worn or dirty contact?"}},
        VerdictCase{"a_thousand_clean_presses",
                    cleanSession(),
                    {2},
                    {"No fault seen in 1000 presses and 100 encoder steps."}},
        VerdictCase{"nothing_yet",
                    {},
                    {},
                    {"Nothing to judge yet: no button was pressed and no encoder turned."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kestro::test
