// Looks at a board's reports as a test plays them to a pace: `times` looks,
// `every` apart, each taking `reports`, of which `changed` in the first look
// differ from the report before.
#pragma once

#include "stream_pace.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace kestro::test {

struct Looks {
    int times;
    std::chrono::microseconds every;
    int reports;
    int changed = 0;
    bool queueFull = false;
    bool unwatched = false;
};

// A second and a half of a 1 kHz stream, each report taken as it came.
inline constexpr Looks kCalmStream = {1500, std::chrono::microseconds(1000), 1};

// Plays looks to pace (a StreamPace or a DrainPace) from now on, and gives
// the outcome of the last.
template <class Pace>
auto playLooks(Pace& pace, StreamPace::Clock::time_point& now, const std::vector<Looks>& looks) {
    decltype(pace.afterLook(StreamPace::Look{})) last{};
    for (const Looks& l : looks) {
        for (int n = 0; n < l.times; ++n) {
            now += l.every;
            const auto reports = static_cast<std::uint64_t>(l.reports);
            const auto changed = static_cast<std::uint64_t>(n == 0 ? l.changed : 0);
            last = pace.afterLook({now, reports, reports - changed, l.queueFull, l.unwatched});
        }
    }
    return last;
}

} // namespace kestro::test
