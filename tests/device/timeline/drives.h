// The program's own reading logic played through a board's timeline: on a
// simulated clock, the Linux input channel with the kernel's queue (63
// reports, the newest dropped) and a thread that looks as the drain thread
// does, and the Windows read channel with the driver's ring (the oldest
// dropped) and a thread that reads as each read completes; in real time,
// the Linux input channel with its own thread over a pipe. Each plugged
// spell of the board comes back as its reader saw it.
#pragma once

#include "sim/board_timeline.h"
#include "tests/device/timeline/judge.h"

#include <cstdint>
#include <vector>

namespace kestro::test {

// A reading thread runs this long after a report arrives or a read completes.
inline constexpr sim::Micros kWake = 150;

// The simulated clock the channels read.
ReportTime simulatedNow();
ReportTime simulatedAt(sim::Micros at);
void setSimulatedNow(sim::Micros at);

std::vector<Plugged> playOnLinux(const sim::BoardTimeline& timeline);
std::vector<Plugged> playInRealTime(const sim::BoardTimeline& timeline);
std::vector<Plugged> playOnWindows(const sim::BoardTimeline& timeline, std::uint32_t driverQueue);

} // namespace kestro::test
