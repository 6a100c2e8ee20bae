// The drain thread's pace decides whether a board's reports are stamped as
// they arrive, whether a board that streams wakes the thread, and whether a
// stalled window loses the newest reports.
#include "linux/drain_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestro::linux_hid {
namespace {

using std::chrono::milliseconds;

// The longest the kernel's queue of 63 lasts at a full-speed board's fastest
// rate (a report per millisecond), less the thread's time to wake.
constexpr milliseconds kQueueAtFastest{56};

struct Looks {
    int times;
    int after; // milliseconds after the look before
    int reports;
};

TEST(DrainPace, WatchesABoardThatReportsOnChangeAndBatchesOnlyAStream) {
    struct Row {
        const char* board;
        bool streams; // every report repeats the one before; else none does
        std::vector<Looks> looks;
        std::optional<milliseconds> wait; // nothing: each report wakes the thread
    };
    // 32 looks a millisecond apart, each woken by a report: a 1 kHz stream.
    const Looks k1 = {31, 1, 1};
    const Row rows[] = {
        {"quiet", false, {{2, 50, 0}}, std::nullopt},
        {"first report after a pause", true, {{1, 50, 0}, {1, 50, 1}}, std::nullopt},
        {"a bounce", false, {{1, 50, 1}, {1, 3, 1}, {1, 2, 1}, {1, 40, 1}}, std::nullopt},
        {"two encoders spun at the shortest pulse", false, {{1, 50, 1}, {250, 4, 1}}, std::nullopt},
        {"slow stream, then a tick with 2", true, {{1, 50, 1}, {1, 50, 2}}, std::nullopt},
        {"slow stream", true, {{1, 50, 1}, {40, 25, 1}}, std::nullopt},
        {"125 Hz", true, {{1, 50, 1}, {31, 8, 1}}, milliseconds(56)},
        {"1 kHz, once it shows", true, {{1, 50, 1}, k1}, milliseconds(56)},
        // The poll tick keeps up: the thread's wait outlasts a tick.
        {"1 kHz read every tick", true, {{1, 50, 1}, k1, {3, 50, 50}}, milliseconds(56)},
        {"1 kHz read by the thread", true, {{1, 50, 1}, k1, {3, 56, 56}}, milliseconds(56)},
        {"a tick right after the thread",
         true,
         {{1, 50, 1}, k1, {1, 56, 56}, {1, 1, 0}},
         milliseconds(56)},
        {"4 kHz", true, {{1, 50, 4}, {31, 1, 4}, {1, 14, 56}}, milliseconds(14)},
        {"16 kHz", true, {{1, 50, 16}, {31, 1, 16}}, milliseconds(4)},
        {"a stream that slows to 60 Hz", true, {{1, 50, 1}, k1, {4, 50, 3}}, milliseconds(56)},
        {"a stream that slows to 20 Hz", true, {{1, 50, 1}, k1, {4, 50, 1}}, std::nullopt},
        {"a stream that stops", true, {{1, 50, 1}, k1, {1, 50, 50}, {1, 50, 0}}, std::nullopt},
    };
    for (const Row& row : rows) {
        DrainPace pace;
        DrainPace::Clock::time_point now{};
        std::optional<milliseconds> wait;
        for (const Looks& looks : row.looks) {
            for (int n = 0; n < looks.times; ++n) {
                now += milliseconds(looks.after);
                const auto reports = static_cast<std::uint64_t>(looks.reports);
                wait = pace.afterLook(now, reports, row.streams ? reports : 0);
                // However the board sent, the thread never sleeps longer
                // than the queue lasts without watching the node.
                EXPECT_LE(wait.value_or(milliseconds(0)), kQueueAtFastest) << row.board;
                EXPECT_EQ(pace.batched(), wait.has_value()) << row.board;
            }
        }
        EXPECT_EQ(wait, row.wait) << row.board;
    }
}

TEST(DrainPace, AWatchedReportArrivesAtItsLookABatchIsSpreadSinceTheLastLook) {
    DrainPace pace;
    const auto at = [](int ms) { return DrainPace::Clock::time_point{} + milliseconds(ms); };
    // Watched: every report of a look arrived by the look.
    EXPECT_EQ(pace.arrival(at(50), 0, 2), at(50));
    for (int ms = 50; ms <= 81; ++ms)
        pace.afterLook(at(ms), 1, 1);
    ASSERT_TRUE(pace.batched());
    // Four reports in the 8 ms since the last look: one every 2 ms, the
    // newest at the look.
    for (std::uint64_t i = 0; i < 4; ++i)
        EXPECT_EQ(pace.arrival(at(89), i, 4), at(83 + 2 * static_cast<int>(i)));
}

} // namespace
} // namespace kestro::linux_hid
