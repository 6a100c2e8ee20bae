// Report times as the toolkit-free tests write them: milliseconds after a
// fixed start, one second past the clock's epoch so that a time just before
// the first report is still a valid point on the clock.
#pragma once

#include "hid_platform.h"

#include <chrono>

namespace kestro::test {

inline ReportTime at(double ms) {
    return ReportTime(std::chrono::duration_cast<ReportClock::duration>(
        std::chrono::duration<double, std::milli>(1000 + ms)));
}

} // namespace kestro::test
