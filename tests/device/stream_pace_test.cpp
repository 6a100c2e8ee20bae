// When each report of a look arrived, and what a full queue dropped, and
// where: the kernel's, which keeps the oldest, and the Windows driver's,
// which keeps the newest.
#include "stream_pace.h"
#include "tests/device/played_looks.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestro {
namespace {

using std::chrono::microseconds;

using test::Looks;
constexpr Looks kStream = test::kCalmStream;

TEST(StreamPace, TimesEachReportOfALookAndSaysWhatAFullQueueDropped) {
    constexpr auto kKernel = QueueDrops::Newest;
    constexpr auto kDriver = QueueDrops::Oldest;
    struct Row {
        const char* what;
        QueueDrops drops;
        std::vector<Looks> looks;
        // The last look's reports, oldest first, in microseconds before it.
        std::vector<int> before;
        std::uint32_t lost;
        LossCount lostHow;
        // The loss follows this many of the last look's reports.
        std::uint64_t lostAfter = 0;
    };
    const Row rows[] = {
        {"a report taken as it came",
         kKernel,
         {{3, microseconds(7000), 1, 1}},
         {0},
         0,
         LossCount::Exact},
        {"a change board's reports that came while the reader was late",
         kKernel,
         {{3, microseconds(7000), 1, 1}, {1, microseconds(7000), 3, 1}},
         {0, 0, 0},
         0,
         LossCount::Exact},
        {"a stream's reports that came while the reader was late",
         kDriver,
         {kStream, {1, microseconds(3000), 3, 1}},
         {2000, 1000, 0},
         0,
         LossCount::Exact},
        {"an unwatched stream that kept on",
         kKernel,
         {kStream, {1, microseconds(4000), 4, 0, false, true}},
         {3000, 2000, 1000, 0},
         0,
         LossCount::Exact},
        // The stream stopped after 4 reports: they came one period apart
        // after the last one seen.
        {"an unwatched stream that paused",
         kKernel,
         {kStream, {1, microseconds(16000), 4, 0, false, true}},
         {15000, 14000, 13000, 12000},
         0,
         LossCount::Exact},
        // The kernel kept the first 63 of the 200 sent and dropped the rest.
        {"a stream that filled the kernel's queue",
         kKernel,
         {kStream, {1, microseconds(200000), 63, 0, true}},
         {199000, 198000},
         137,
         LossCount::Estimated,
         63},
        // The driver kept the last 512 of the 900 sent.
        {"a stream that filled the driver's ring",
         kDriver,
         {kStream, {1, microseconds(900000), 512, 0, true}},
         {511000, 510000},
         388,
         LossCount::Estimated},
        {"a change board that filled the queue",
         kKernel,
         {{3, microseconds(7000), 1, 1}, {1, microseconds(200000), 63, 1, true}},
         {0},
         0,
         LossCount::Possible,
         63},
        // The gap says none went, which is inferred as any count from it.
        {"a full queue that lost nothing",
         kKernel,
         {kStream, {1, microseconds(63000), 63, 0, true}},
         {62000},
         0,
         LossCount::Estimated,
         63},
    };
    for (const Row& row : rows) {
        StreamPace pace(row.drops);
        StreamPace::Clock::time_point now{};
        const StreamPace::Outcome last = test::playLooks(pace, now, row.looks);
        for (std::size_t i = 0; i < row.before.size(); ++i)
            EXPECT_EQ(last.timing.at(i, now), now - microseconds(row.before[i]))
                << row.what << ", report " << i;
        EXPECT_EQ(last.lost, row.lost) << row.what;
        EXPECT_EQ(last.lostHow, row.lostHow) << row.what;
        EXPECT_EQ(last.lostAfter, row.lostAfter) << row.what;
    }
}

} // namespace
} // namespace kestro
