// A button test handed to another program and read back there: the same
// figures, verdicts, edges, lengths and games sentences, or nothing at all
// from a text that is not one.
#include "config/button_test_state.h"
#include "config/contact_trace.h"

#include <gtest/gtest.h>

namespace kestro::test {
namespace {

ReportTime at(int ms) {
    return ReportTime(std::chrono::milliseconds(5000 + ms));
}

// A bounce on B3, B5 and B6 always together, encoder 1 stepping both ways,
// and B9 held at start.
ButtonTest faulty() {
    ButtonTest test;
    std::array<int, kEncoders> modes{};
    modes[0] = 1;
    test.setEncoderModes(modes);
    test.take({0x00, 0x01}, at(0));
    const std::vector<std::pair<int, std::uint8_t>> reports{
        {10, 0x04},   {12, 0x00},   {15, 0x04},   {200, 0x00}, {300, 0x30}, {400, 0x00},
        {500, 0x30},  {600, 0x00},  {700, 0x30},  {800, 0x00}, {900, 0x01}, {908, 0x00},
        {1000, 0x02}, {1008, 0x00}, {1100, 0x01}, {1108, 0x00}};
    for (const auto& [ms, byte0] : reports)
        test.take({byte0, 0x01}, at(ms));
    test.lose(3, LossCount::Estimated);
    return test;
}

TEST(ButtonTestState, ReadBackTheTestSaysAndDrawsTheSame) {
    const ButtonTest test = faulty();
    ReportSubject subject{{"KD-0002", "1.3", "Kestro 128"}, test.began(), {}, {0, 1}};
    subject.games.push_back(KESTRO_TEXT("GameSight", "Games see buttons 1–%1 of %2.")
                                .arg(80)
                                .arg(UserText::decimal("128.5")));
    const auto read = readButtonTestState(buttonTestState(test, subject));
    ASSERT_TRUE(read);
    // The CSV holds every figure, verdict and reason a length is unknown.
    EXPECT_EQ(buttonTestCsv(*read->test, read->subject.board, test.began()),
              buttonTestCsv(test, subject.board, test.began()));
    EXPECT_NE(buttonTestCsv(test, subject.board, test.began()).find("never_alone"),
              std::string::npos);
    EXPECT_EQ(read->subject.board.product, "Kestro 128");
    EXPECT_EQ(read->subject.lengthsOf, (TracedContact{0, 1}));
    ASSERT_EQ(read->subject.games.size(), 1u);
    EXPECT_EQ(english(read->subject.games[0]), "Games see buttons 1–80 of 128.5.");
    EXPECT_TRUE(read->subject.games[0].args[1].decimalFigure);
    for (const int b : {1, 2, 3, 5, 9}) {
        EXPECT_EQ(read->test->history().lengths(b), test.history().lengths(b)) << b;
        EXPECT_EQ(english(traceText(*read->test, {b, 0}, at(-100), at(2000))),
                  english(traceText(test, {b, 0}, at(-100), at(2000))));
    }
}

TEST(ButtonTestState, NothingFromWhatIsNoTestOfOurs) {
    const std::string good = buttonTestState(faulty(), {});
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    for (const std::string& text : {
             good.substr(0, good.size() / 2),
             std::string("{}"),
             with("\"kestro-button-test\"", "\"kestro-settings\""),
             with("\"version\":1", "\"version\":2"),
             with("\"lostHow\":1", "\"lostHow\":7"),
             with("\"button\":1,", "\"button\":129,"),
             with("\"lengthsOf\":\"B1\"", "\"lengthsOf\":\"X\""),
         })
        EXPECT_FALSE(readButtonTestState(text)) << text.substr(0, 80);
}

} // namespace
} // namespace kestro::test
