// The drain thread's pace decides whether each report is taken as it arrives
// and when a board that streams unchanged reports may be left alone.
#include "linux/drain_pace.h"
#include "tests/device/played_looks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kestro::linux_hid {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

using test::kCalmStream;
using test::Looks;
// One millisecond, the gap of a 1 kHz stream; a quarter of it stands for a read that comes right
// after a report.
constexpr microseconds k1ms{1000};

TEST(DrainPace, HoldsOnlyAStreamNobodyPresses) {
    struct Row {
        const char* board;
        std::vector<Looks> looks;
        std::optional<milliseconds> hold; // nothing: every report wakes the thread
    };
    // Calm streams at 125 Hz and 1 kHz both expect a 56 ms hold, a calm 16 kHz stream only 4 ms,
    // and a 20 Hz stream none, so the hold depends on the stream's rate as well as on its calm.
    const Row rows[] = {
        {"a board that reports on change", {{200, microseconds(5000), 1, 1}}, std::nullopt},
        {"a 1 kHz stream, calm", {kCalmStream}, milliseconds(56)},
        {"a 1 kHz stream with a press half a second ago",
         {kCalmStream, {1, k1ms, 1, 1}, {500, k1ms, 1}},
         std::nullopt},
        {"a held stream in which a button changes",
         {kCalmStream, {1, microseconds(16000), 16, 1}},
         std::nullopt},
        {"a held stream that kept on",
         {kCalmStream, {20, microseconds(16000), 16}},
         milliseconds(56)},
        {"a held stream that paused", {kCalmStream, {1, microseconds(40000), 16}}, std::nullopt},
        {"a held stream whose spell ended with nothing",
         {kCalmStream, {1, microseconds(56000), 0}},
         std::nullopt},
        {"a read that came right after the last report",
         {kCalmStream, {1, k1ms / 4, 0}},
         milliseconds(56)},
        {"a 125 Hz stream, calm", {{200, microseconds(8000), 1}}, milliseconds(56)},
        {"a 16 kHz stream, calm", {{1500, k1ms, 16}}, milliseconds(4)},
        {"a 20 Hz stream", {{100, microseconds(50000), 1}}, std::nullopt},
    };
    for (const Row& row : rows) {
        // A fresh pace and a clock starting at its epoch for each row keep one board's history out
        // of the next row's answer.
        DrainPace pace;
        DrainPace::Clock::time_point now{};
        EXPECT_EQ(test::playLooks(pace, now, row.looks).hold, row.hold) << row.board;
        // Whether the pace says it is held must agree with whether a hold was expected, so a hold
        // reported without being kept, or the reverse, fails here.
        EXPECT_EQ(pace.held(), row.hold.has_value()) << row.board;
    }
}

} // namespace
} // namespace kestro::linux_hid
