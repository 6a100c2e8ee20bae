// Each contact's kept edges, and the trace told from them, over report
// sequences of B1 and B2 (encoder 1 where it drives them): what a screen
// reader hears and kestroctl monitor --trace prints.
#include "config/contact_trace.h"
#include "tests/support/report_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace kestro::test {
namespace {

struct Report {
    double ms;
    std::uint8_t byte0;
    std::uint32_t lostBefore = 0;
};

struct TraceCase {
    const char* name;
    int encoder1Mode;
    std::vector<Report> reports;
    TracedContact contact;
    const char* text;
    int most = INT_MAX;
};

ButtonTest played(int encoder1Mode, const std::vector<Report>& reports) {
    ButtonTest test;
    std::array<int, kEncoders> modes{};
    modes[0] = encoder1Mode;
    test.setEncoderModes(modes);
    test.take({}, at(-100));
    for (const Report& report : reports) {
        test.lose(report.lostBefore);
        test.take({report.byte0}, at(report.ms));
    }
    return test;
}

// An encoder's step: B1 (bit 1) or B2 (bit 2) held for 8 ms.
std::vector<Report> steps(std::initializer_list<std::pair<double, std::uint8_t>> each) {
    std::vector<Report> reports;
    for (const auto& [ms, bit] : each) {
        reports.push_back({ms, bit});
        reports.push_back({ms + 8, 0});
    }
    return reports;
}

class Told : public ::testing::TestWithParam<TraceCase> {};

TEST_P(Told, AsTheReaderHearsIt) {
    const TraceCase& c = GetParam();
    const ButtonTest test = played(c.encoder1Mode, c.reports);
    EXPECT_EQ(english(traceText(test, c.contact, ReportTime::min(), ReportTime::max(), c.most)),
              c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Traces, Told,
    ::testing::Values(
        TraceCase{"Clean",
                  0,
                  {{0, 1}, {120, 0}, {400, 1}, {530, 0}},
                  {1, 0},
                  "B1: pressed 120 ms, released 280 ms, pressed 130 ms, released"},
        // A press of 2 ms, a gap of 3 ms: both windows of a bounce.
        TraceCase{"Bounce",
                  0,
                  {{0, 1}, {2, 0}, {5, 1}, {180, 0}},
                  {1, 0},
                  "B1: pressed 2.0 ms (bounce), released 3.0 ms (bounce), pressed 175 ms, "
                  "released"},
        // Reports lost before the release: when it came is unknown.
        TraceCase{"Lost",
                  0,
                  {{0, 1}, {100, 0, 2}, {300, 1}},
                  {1, 0},
                  "B1: pressed for a time unknown, released 200 ms, pressed"},
        TraceCase{"Encoder",
                  1,
                  steps({{0, 1}, {110, 1}, {220, 2}, {330, 1}}),
                  {0, 1},
                  "Encoder 1: B1 8.0 ms (shorter than a game's frame), B1 8.0 ms (shorter than "
                  "a game's frame), B2 8.0 ms (against the turn), B1 8.0 ms (shorter than a "
                  "game's frame)"},
        TraceCase{"Counted",
                  0,
                  {{0, 1}, {120, 0}, {400, 1}, {530, 0}},
                  {1, 0},
                  "B1: pressed 120 ms, released 280 ms, and 2 more",
                  2},
        TraceCase{"Nothing", 0, {}, {2, 0}, "B2: nothing in this time"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactHistory, KeepsTheLatestEdgesAndCountsEveryLength) {
    std::vector<Report> reports;
    for (int press = 0; press < 300; ++press) {
        reports.push_back({press * 20.0, 1});
        reports.push_back({press * 20.0 + (press == 0 ? 3 : 12), 0});
    }
    ButtonTest test = played(0, reports);
    const std::vector<ContactEdge> edges = test.history().edges(1);
    ASSERT_EQ(edges.size(), static_cast<std::size_t>(ContactHistory::kEdgesKept));
    EXPECT_EQ(edges.front().at, at(299 * 20.0 - 128 * 20.0 + 20.0));
    EXPECT_EQ(edges.back().at, at(299 * 20.0 + 12));
    EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end(),
                               [](const auto& a, const auto& b) { return a.at < b.at; }));
    // The lengths of all 300, the one of 3 ms among them.
    const LengthCounts& bins = test.history().lengths(1);
    EXPECT_EQ(bins[static_cast<std::size_t>(lengthBin(std::chrono::milliseconds(12)))], 299u);
    EXPECT_EQ(bins[static_cast<std::size_t>(lengthBin(std::chrono::milliseconds(3)))], 1u);
    EXPECT_EQ(test.history().shortCounts(1).underShortPress, 1u);
    EXPECT_EQ(test.history().shortCounts(1).underGameFrame, 300u);
    test.reset();
    EXPECT_EQ(test.history().edgeCount(1), 0);
    EXPECT_EQ(test.history().lengths(1)[1], 0u);
}

TEST(ContactHistory, BinsHalfAnOctaveWide) {
    for (const auto& [ms, bin] : std::vector<std::pair<double, int>>{
             {0.4, 0}, {1.0, 1}, {1.5, 2}, {5.0, 5}, {16.7, 9}, {5000.0, kLengthBins - 1}}) {
        const auto length = std::chrono::duration_cast<ReportClock::duration>(
            std::chrono::duration<double, std::milli>(ms));
        EXPECT_EQ(lengthBin(length), bin) << ms;
        EXPECT_LE(lengthBinStartMs(bin), ms);
    }
}

TEST(TracedContact, NamedAsKestroctlTakesIt) {
    for (const auto& [text, contact] :
         std::vector<std::pair<const char*, std::optional<TracedContact>>>{
             {"B37", TracedContact{37, 0}},
             {"b128", TracedContact{128, 0}},
             {"E5", TracedContact{0, 5}},
             {"encoder16", TracedContact{0, 16}},
             {"B0", std::nullopt},
             {"B129", std::nullopt},
             {"E17", std::nullopt},
             {"B3x", std::nullopt},
             {"X1", std::nullopt},
             {"B", std::nullopt}})
        EXPECT_EQ(tracedContact(text), contact) << text;
}

} // namespace
} // namespace kestro::test
