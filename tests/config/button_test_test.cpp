// The button test's tally of B1 (and encoder 1, which may drive it) over
// report sequences with their arrival times: presses, lengths, steps and what
// counts as one bounce.
#include "config/button_test.h"
#include "config/button_test_report.h"
#include "tests/support/report_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace kestro::test {
namespace {

// What happened before a report, besides reports lost.
enum class Before { Nothing, Replug, OtherBoard, Reset };
constexpr Before kReplug = Before::Replug;
constexpr Before kOtherBoard = Before::OtherBoard; // the window opened another board
constexpr Before kReset = Before::Reset;           // Reset test was pressed

struct Step {
    double ms;
    std::uint8_t byte0;
    std::uint32_t lostBefore = 0;
    Before before = Before::Nothing;
};

struct TallyCase {
    const char* name;
    int encoder1Mode;
    std::vector<Step> steps;
    std::uint32_t presses;
    std::uint32_t bounces;
    std::vector<double> shortestLongest; // empty: no press measured
    std::uint32_t steps1 = 0;
    int tried = 1;
    // Where no press of B1 was measured: why, as the report says it.
    const char* lengthNote = "";
};

ButtonTest played(const TallyCase& c) {
    ButtonTest test;
    std::array<int, kEncoders> modes{};
    modes[0] = c.encoder1Mode;
    test.setEncoderModes(modes);
    // The board's first report: what is held then began unseen.
    test.take({}, at(-100));
    for (const Step& step : c.steps) {
        test.lose(step.lostBefore);
        if (step.before == kReplug || step.before == kOtherBoard)
            test.boardClosed();
        if (step.before == kOtherBoard || step.before == kReset)
            test.reset();
        test.take({step.byte0}, at(step.ms));
    }
    return test;
}

class Tally : public ::testing::TestWithParam<TallyCase> {};

TEST_P(Tally, OfButtonOne) {
    const TallyCase& c = GetParam();
    const ButtonTest test = played(c);
    const ButtonFigures& b1 = test.button(1);
    EXPECT_EQ(b1.presses, c.presses);
    EXPECT_EQ(b1.bounces, c.bounces);
    EXPECT_EQ(test.tried(), c.tried);
    EXPECT_EQ(test.encoder(1).steps[0], c.steps1);
    const auto ms = [](PressLength length) {
        return std::chrono::duration<double, std::milli>(length).count();
    };
    EXPECT_EQ(b1.measured == 0, c.shortestLongest.empty());
    if (!c.shortestLongest.empty()) {
        EXPECT_NEAR(ms(b1.shortest), c.shortestLongest[0], 1e-3);
        EXPECT_NEAR(ms(b1.longest), c.shortestLongest[1], 1e-3);
    }
    EXPECT_EQ(english(lengthUnknownText(test, 1)), c.lengthNote);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Tally,
    ::testing::Values(
        // Press 3 ms, release 2 ms, press 40 ms: both rules hold, one bounce.
        TallyCase{"bounce_pattern", 0, {{0, 1}, {3, 0}, {5, 1}, {45, 0}}, 2, 1, {3, 40}},
        TallyCase{"clean_presses", 0, {{0, 1}, {50, 0}, {100, 1}, {150, 0}}, 2, 0, {50, 50}},
        TallyCase{"release_chatter", 0, {{0, 1}, {100, 0}, {101, 1}, {102, 0}}, 2, 1, {1, 100}},
        TallyCase{"press_then_release_chatter",
                  0,
                  {{0, 1}, {1, 0}, {2, 1}, {100, 0}, {101, 1}, {102, 0}},
                  3,
                  2,
                  {1, 98}},
        TallyCase{"long_chatter",
                  0,
                  {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 1}, {60, 0}},
                  4,
                  1,
                  {1, 54}},
        // An encoder's pulses are its steps, never bounces.
        TallyCase{"encoder_pulses", 1, {{0, 1}, {2, 0}, {4, 1}, {6, 0}}, 2, 0, {2, 2}, 2},
        TallyCase{"mode_unknown_is_a_button", -1, {{0, 1}, {2, 0}}, 1, 1, {2, 2}},
        // A release stamped before its press lasts nothing, not less.
        TallyCase{"times_step_back", 0, {{10, 1}, {5, 0}}, 1, 1, {0, 0}},
        // What happened while reports were dropped is not measured.
        TallyCase{
            "lost_reports", 0, {{0, 1}, {50, 0, 3}, {52, 1}}, 2, 0, {}, 0, 1, "reports were lost"},
        // Held when the test begins or is reset: tried, pressed once, its
        // length unknown, in the window and in kestroctl alike.
        TallyCase{"held_at_start",
                  0,
                  {{0, 1, 0, kOtherBoard}, {50, 0}},
                  1,
                  0,
                  {},
                  0,
                  1,
                  "held when the test began"},
        TallyCase{"held_at_reset",
                  0,
                  {{0, 1}, {40, 0x81, 0, kReset}, {90, 0}},
                  1,
                  0,
                  {},
                  0,
                  2,
                  "held when the test began"},
        TallyCase{"still_held", 0, {{0, 1}}, 1, 0, {}, 0, 1, "still held"},
        TallyCase{"unplugged_while_held",
                  0,
                  {{0, 1}, {10, 1, 0, kReplug}, {20, 0}},
                  2,
                  0,
                  {},
                  0,
                  1,
                  "the board was unplugged"},
        // Another board's reports, queued before the last of the first.
        TallyCase{"older_reports_of_the_next_board",
                  0,
                  {{500, 1}, {0, 0, 0, kOtherBoard}, {10, 1}, {110, 0}},
                  1,
                  0,
                  {100, 100}},
        TallyCase{"two_buttons", 0, {{0, 0x81}, {50, 0}}, 1, 0, {50, 50}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The board, the times and the verdicts first; a verdict's commas quoted.
TEST(TallyCsv, SaysEveryFigureWithoutTheLocalesComma) {
    const ButtonTest test = played({"", 2, {{0, 1}, {3, 0}, {5, 1}, {45, 0}, {60, 4}}, 0, 0, {}});
    const std::string csv = buttonTestCsv(test, {"KD-0002", "1.3", {}}, test.began());
    const std::string began = utcTimeText(test.began());
    EXPECT_EQ(csv.substr(0, csv.find("button,2,")),
              "kind,number,buttons,mode,tried,presses,shortest_ms,longest_ms,length_unknown,"
              "bounces,steps_first,steps_second,steps_against,reports,lost_reports,lost_certainty,"
              "board,version,begun,saved,verdict,text\r\n"
              "total,,,,2,3,,,,0,,,,6,0,exact,KD-0002,1.3," +
                  began + "," + began +
                  ",,\r\n"
                  "verdict,1,B1 B2,,,,,,,,,,,,,,,,,,too_short,\"Encoder 1 pulses for as little as "
                  "3.0 ms, less than one frame of a game at 60 frames a second (16.7 ms): a game "
                  "may miss its steps. A pulse width of 24 ms would do.\"\r\n"
                  "button,1,B1,1:2,1,2,3.000,40.000,,0,,,,,,,,,,,,\r\n");
    EXPECT_NE(csv.find("button,3,B3,,1,1,,,still held,0,,,,,,,,,,,,\r\n"), std::string::npos);
    EXPECT_NE(csv.find("encoder,1,B1 B2,1:2,,,,,,,2,0,0,,,,,,,,,\r\n"), std::string::npos);
    EXPECT_NE(csv.find("encoder,2,B3 B4,off,,,,,,,,,,,,,,,,,,\r\n"), std::string::npos);
    EXPECT_EQ(testCsvFileName("KD/0002:", "2026-05-04"), "KD_0002_-test-2026-05-04.csv");

    // A loss that may have happened; a board whose strings a spreadsheet
    // would run as formulas.
    ButtonTest lossy = played({"", 0, {}, 0, 0, {}});
    lossy.lose(0, LossCount::Possible);
    const std::string risky = buttonTestCsv(lossy, {"=1+2", "@SUM(A1)", {}}, lossy.began());
    EXPECT_NE(risky.find(",1,0,possible,\"'=1+2\",\"'@SUM(A1)\","), std::string::npos) << risky;
}

// The line under the lamps and the report's tally take the singular and the
// plural by their counts, and say how sure a loss is.
TEST(ButtonTestWords, CountsAndLossesReadRightInEnglish) {
    struct Case {
        std::vector<Step> steps;
        std::uint32_t lost;
        LossCount how;
        const char* line;
        const char* tally;
    };
    const Case cases[] = {
        {{},
         0,
         LossCount::Exact,
         "0 of 128 buttons tried",
         "0 of 128 buttons tried, 0 presses, 0 bounces, 1 report, 0 lost"},
        {{{0, 1}, {50, 0}},
         1,
         LossCount::Estimated,
         "1 of 128 buttons tried, about 1 report lost",
         "1 of 128 buttons tried, 1 press, 0 bounces, 3 reports, about 1 lost"},
        {{{0, 1}, {3, 0}, {5, 1}, {45, 0}},
         2,
         LossCount::Exact,
         "1 of 128 buttons tried, 2 reports lost",
         "1 of 128 buttons tried, 2 presses, 1 bounce, 5 reports, 2 lost"},
        {{},
         0,
         LossCount::Possible,
         "0 of 128 buttons tried, reports may have been lost",
         "0 of 128 buttons tried, 0 presses, 0 bounces, 1 report, reports may have been lost"},
    };
    for (const Case& c : cases) {
        ButtonTest test = played({"words", 0, c.steps, 0, 0, {}});
        test.lose(c.lost, c.how);
        EXPECT_EQ(english(buttonTestLine(test)), c.line);
        EXPECT_EQ(english(buttonTestTally(test)), c.tally);
    }
}

} // namespace
} // namespace kestro::test
