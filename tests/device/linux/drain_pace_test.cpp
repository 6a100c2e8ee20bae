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
        std::vector<Looks> looks;
        std::optional<milliseconds> wait; // nothing: each report wakes the thread
    };
    // 32 looks a millisecond apart, each woken by a report: a 1 kHz stream.
    const Looks k1 = {31, 1, 1};
    const Row rows[] = {
        {"quiet", {{2, 50, 0}}, std::nullopt},
        {"first report after a pause", {{1, 50, 0}, {1, 50, 1}}, std::nullopt},
        {"a bounce", {{1, 50, 1}, {1, 3, 1}, {1, 2, 1}, {1, 40, 1}}, std::nullopt},
        {"two encoders at the shortest pulse", {{1, 50, 1}, {80, 4, 1}}, std::nullopt},
        {"slow stream, then a tick with 2", {{1, 50, 1}, {1, 50, 2}}, std::nullopt},
        {"slow board", {{1, 50, 1}, {1, 250, 25}}, std::nullopt},
        {"1 kHz, once it shows", {{1, 50, 1}, k1}, milliseconds(56)},
        // The poll tick keeps up: the thread's wait outlasts a tick.
        {"1 kHz read every tick", {{1, 50, 1}, k1, {3, 50, 50}}, milliseconds(56)},
        {"1 kHz read by the thread", {{1, 50, 1}, k1, {3, 56, 56}}, milliseconds(56)},
        {"a tick right after the thread",
         {{1, 50, 1}, k1, {1, 56, 56}, {1, 1, 0}},
         milliseconds(56)},
        {"4 kHz", {{1, 50, 4}, {31, 1, 4}, {1, 14, 56}}, milliseconds(14)},
        {"16 kHz", {{1, 50, 16}, {31, 1, 16}}, milliseconds(4)},
        {"a stream that slows to 100 Hz", {{1, 50, 1}, k1, {2, 50, 5}}, std::nullopt},
        {"a stream that stops", {{1, 50, 1}, k1, {1, 50, 50}, {1, 50, 0}}, std::nullopt},
        {"a stream that slows to 300 Hz", {{1, 50, 1}, k1, {4, 50, 15}}, milliseconds(56)},
    };
    for (const Row& row : rows) {
        DrainPace pace;
        DrainPace::Clock::time_point now{};
        std::optional<milliseconds> wait;
        for (const Looks& looks : row.looks) {
            for (int n = 0; n < looks.times; ++n) {
                now += milliseconds(looks.after);
                wait = pace.afterLook(now, static_cast<std::uint64_t>(looks.reports));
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
    DrainPace::Clock::time_point now{};
    const auto ms = [](int n) { return DrainPace::Clock::time_point{} + milliseconds(n); };
    now += milliseconds(50);
    // Watched: every report of a look arrived by the look.
    EXPECT_EQ(pace.arrival(now, 0, 2), now);
    EXPECT_EQ(pace.arrival(now, 1, 2), now);
    pace.afterLook(now, 2);
    for (int n = 0; n < 31; ++n)
        pace.afterLook(now += milliseconds(1), 1);
    ASSERT_TRUE(pace.batched());
    // Four reports in the 8 ms since the last look: one every 2 ms, the
    // newest at the look.
    now += milliseconds(8);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pace.arrival(now, static_cast<std::uint64_t>(i), 4), ms(81 + 2 * (i + 1)));
}

} // namespace
} // namespace kestro::linux_hid
