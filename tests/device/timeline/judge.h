// One plugged spell of a simulated board as a reader saw it, and the judge
// that holds it against what the board sent: every report the system's
// queue kept is read, in order; every report it dropped is said lost where
// it went, exactly when the count is said to be exact; and every press is
// timed within 2 ms of the truth, unless a loss is said within it, or its
// reports waited unread across a silence that nothing could time.
#pragma once

#include "hid_platform.h"
#include "sim/board_timeline.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kestro::test {

// A report of the board with its report ID, as every channel reads it.
inline constexpr std::uint32_t kSlot = 17;

struct Plugged {
    int periodMs = 0;                  // the board's, 0 when it reports on change
    sim::Micros origin = 0;            // when the spell began, in the timeline
    std::vector<sim::SentReport> sent; // this spell's
    // Which of them the system's queue kept, and when a look took each.
    std::vector<std::size_t> kept;
    std::vector<sim::Micros> takenAt;

    // What the reader read: the reports, when each arrived, and the loss
    // said before each (the last entry: after the last report).
    std::vector<ButtonBytes> read;
    std::vector<sim::Micros> stamps;
    std::vector<std::uint32_t> lost{0};
    std::vector<LossCount> lostHow{LossCount::Exact};
    // What the thread that drains the queue did wrong.
    std::vector<std::string> threadFaults;
    // A board played in real time fell behind its timeline: its reports came
    // bunched, as a real board's never do, and nothing can be judged by them.
    bool behind = false;

    // Adds what one read gave (count bytes of 17-byte reports).
    void take(const ReadResult& result, const std::uint8_t* buffer,
              const std::vector<ReportTime>& arrivals, ReportTime zero);
};

// What went wrong, a line each; nothing when the reading told the truth.
std::vector<std::string> judge(const Plugged& plugged,
                               std::chrono::microseconds tolerance = std::chrono::milliseconds(2));

} // namespace kestro::test
