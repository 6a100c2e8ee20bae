#include "drain_pace.h"

#include <algorithm>

namespace kestro::linux_hid {

namespace {

using std::chrono::milliseconds;

// A stream is held only once no button changed for this long: while a
// builder tests switches every report is taken as it comes.
constexpr milliseconds kCalm{1000};
// A held board is watched again once it sends slower than this.
constexpr milliseconds kSlowPeriod{20};
// Reports a held spell lasts, and its bounds: the kernel's queue holds 63,
// which last 63 ms at a full-speed board's fastest rate; the 7 left are the
// thread's time to wake. Longer than the poll tick's 50 ms, so that at 1 kHz
// the thread sleeps while the ticks keep up.
constexpr std::int64_t kReportsPerHold = 56;
constexpr milliseconds kShortestHold{4};
constexpr milliseconds kLongestHold{56};

} // namespace

milliseconds DrainPace::holdFor() const {
    const auto p = stream_.period().value_or(kSlowPeriod);
    return std::clamp(std::chrono::duration_cast<milliseconds>(p * kReportsPerHold), kShortestHold,
                      kLongestHold);
}

DrainPace::Outcome DrainPace::afterLook(StreamPace::Look look) {
    look.unwatched = held_;
    Outcome outcome{stream_.afterLook(look), std::nullopt};
    if (look.reports == 0) {
        // Nothing to measure; a stream that was due and sent nothing paused.
        held_ = held_ && !outcome.shortfall;
        if (held_)
            outcome.hold = holdFor();
        return outcome;
    }
    const auto p = stream_.period();
    const auto changed = stream_.lastChange();
    const bool calm = !changed || look.at - *changed >= kCalm;
    const bool steady = p && *p <= kSlowPeriod && !outcome.shortfall;
    held_ = calm && steady && (held_ || stream_.busy(look.at));
    if (held_)
        outcome.hold = holdFor();
    return outcome;
}

} // namespace kestro::linux_hid
