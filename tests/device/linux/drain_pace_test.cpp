// The drain thread's pace decides whether each report is taken as it arrives,
// when a board that streams unchanged reports may be left alone, when each
// report arrived, and what the kernel's full queue dropped.
#include "linux/drain_pace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kestro::linux_hid {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Look = DrainPace::Look;

// `times` looks, `every` apart, each taking `reports`; `changed` of the
// first look's reports differ from the report before.
struct Looks {
    int times;
    microseconds every;
    int reports;
    int changed = 0;
    bool queueFull = false;
};

struct Played {
    DrainPace pace;
    DrainPace::Clock::time_point now{};
    DrainPace::Outcome last;
    Look lastLook;

    void play(const std::vector<Looks>& looks) {
        for (const Looks& l : looks) {
            for (int n = 0; n < l.times; ++n) {
                now += l.every;
                const auto reports = static_cast<std::uint64_t>(l.reports);
                const auto changed = static_cast<std::uint64_t>(n == 0 ? l.changed : 0);
                lastLook = {now, reports, reports - changed, l.queueFull};
                last = pace.afterLook(lastLook);
            }
        }
    }
};

constexpr microseconds k1ms{1000};
// A second and a half of a 1 kHz stream, each report taken as it came.
const Looks kCalmStream = {1500, k1ms, 1};

TEST(DrainPace, HoldsOnlyAStreamNobodyPresses) {
    struct Row {
        const char* board;
        std::vector<Looks> looks;
        std::optional<milliseconds> hold; // nothing: every report wakes the thread
    };
    const Row rows[] = {
        {"a board that reports on change", {{200, microseconds(5000), 1, 1}}, std::nullopt},
        {"a 1 kHz stream, calm", {kCalmStream}, milliseconds(16)},
        {"a 1 kHz stream with a press half a second ago",
         {kCalmStream, {1, k1ms, 1, 1}, {500, k1ms, 1}},
         std::nullopt},
        {"a held stream in which a button changes",
         {kCalmStream, {1, microseconds(16000), 16, 1}},
         std::nullopt},
        {"a held stream that kept on",
         {kCalmStream, {20, microseconds(16000), 16}},
         milliseconds(16)},
        {"a held stream that paused", {kCalmStream, {1, microseconds(40000), 16}}, std::nullopt},
        {"a 125 Hz stream, calm", {{200, microseconds(8000), 1}}, milliseconds(32)},
        {"a 16 kHz stream, calm", {{1500, k1ms, 16}}, milliseconds(4)},
        {"a 20 Hz stream", {{100, microseconds(50000), 1}}, std::nullopt},
    };
    for (const Row& row : rows) {
        Played played;
        played.play(row.looks);
        EXPECT_EQ(played.last.hold, row.hold) << row.board;
        EXPECT_EQ(played.pace.held(), row.hold.has_value()) << row.board;
    }
}

TEST(DrainPace, TimesEachReportOfALookAndSaysWhatTheFullQueueDropped) {
    struct Row {
        const char* what;
        std::vector<Looks> looks;
        // The last look's reports, oldest first, in microseconds before it.
        std::vector<int> before;
        std::uint32_t lost;
        LossCount lostHow;
    };
    const Row rows[] = {
        {"a report taken as it came", {{3, microseconds(7000), 1, 1}}, {0}, 0, LossCount::Exact},
        {"a change board's reports that came while the thread was late",
         {{3, microseconds(7000), 1, 1}, {1, microseconds(7000), 3, 1}},
         {0, 0, 0},
         0,
         LossCount::Exact},
        {"a stream's reports that came while the thread was late",
         {kCalmStream, {1, microseconds(3000), 3, 1}},
         {2000, 1000, 0},
         0,
         LossCount::Exact},
        {"a held stream that kept on",
         {kCalmStream, {1, microseconds(4000), 4}},
         {3000, 2000, 1000, 0},
         0,
         LossCount::Exact},
        // The stream stopped after 4 reports: they came one period apart
        // after the last one seen.
        {"a held stream that paused",
         {kCalmStream, {1, microseconds(16000), 4}},
         {15000, 14000, 13000, 12000},
         0,
         LossCount::Exact},
        // The queue held its 63, the first 63 of the 200 sent: the rest
        // went, and the 63 came one period apart after the last one seen.
        {"a stream that filled the queue",
         {kCalmStream, {1, microseconds(200000), 63, 0, true}},
         {199000, 198000},
         137,
         LossCount::Estimated},
        {"a change board that filled the queue",
         {{3, microseconds(7000), 1, 1}, {1, microseconds(200000), 63, 1, true}},
         {0},
         0,
         LossCount::Possible},
        {"a full queue that lost nothing",
         {kCalmStream, {1, microseconds(63000), 63, 0, true}},
         {62000},
         0,
         LossCount::Exact},
    };
    for (const Row& row : rows) {
        Played played;
        played.play(row.looks);
        for (std::size_t i = 0; i < row.before.size(); ++i)
            EXPECT_EQ(played.last.timing.at(i, played.now),
                      played.now - microseconds(row.before[i]))
                << row.what << ", report " << i;
        EXPECT_EQ(played.last.lost, row.lost) << row.what;
        EXPECT_EQ(played.last.lostHow, row.lostHow) << row.what;
    }
}

} // namespace
} // namespace kestro::linux_hid
