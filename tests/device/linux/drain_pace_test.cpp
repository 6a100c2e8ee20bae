// The drain thread's pace decides whether each report is taken as it arrives
// and when a board that streams unchanged reports may be left alone.
#include "linux/drain_pace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kestro::linux_hid {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Look = StreamPace::Look;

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

    void play(const std::vector<Looks>& looks) {
        for (const Looks& l : looks) {
            for (int n = 0; n < l.times; ++n) {
                now += l.every;
                const auto reports = static_cast<std::uint64_t>(l.reports);
                const auto changed = static_cast<std::uint64_t>(n == 0 ? l.changed : 0);
                last = pace.afterLook({now, reports, reports - changed, l.queueFull, false});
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
        {"a 125 Hz stream, calm", {{200, microseconds(8000), 1}}, milliseconds(56)},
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

} // namespace
} // namespace kestro::linux_hid
