#include "drain_pace.h"

#include <algorithm>

namespace kestro::linux_hid {

namespace {

using std::chrono::milliseconds;

// kStreamWakes looks with reports within this make a stream: 500 a second.
constexpr milliseconds kWakeSpan{64};
// A batched board is measured over spans at least this long, and is watched
// again when a span held fewer than one report per kSlowPeriod: 250 a second.
constexpr milliseconds kMeasureSpan{64};
constexpr milliseconds kSlowPeriod{4};
// A batched board that sent nothing for this long has stopped streaming.
constexpr milliseconds kQuietGap{8};
// Reports the kernel's queue may hold when the next look is due; the 7 left
// of 63 are the thread's time to wake.
constexpr std::int64_t kReportsPerLook = 56;
// The fastest a full-speed board sends: one report per frame.
constexpr milliseconds kFastestPeriod{1};
// So the longest wait: the queue is looked at before that rate fills it.
// Still longer than the poll tick's 50 ms, so that at 1 kHz the thread stays
// asleep while the ticks keep up.
constexpr milliseconds kLongest = kFastestPeriod * kReportsPerLook;
// A board faster still is looked at no more often than this.
constexpr milliseconds kShortest{4};

} // namespace

DrainPace::Clock::time_point DrainPace::arrival(Clock::time_point now, std::uint64_t index,
                                                std::uint64_t count) const {
    if (!batched_ || !lastLook_ || count == 0 || index >= count)
        return now;
    // Spread evenly after the previous look, the newest at this one.
    const auto since = now - *lastLook_;
    return *lastLook_ +
           since * static_cast<std::int64_t>(index + 1) / static_cast<std::int64_t>(count);
}

std::optional<milliseconds> DrainPace::afterLook(Clock::time_point now, std::uint64_t reports) {
    const auto wait = batched_ ? batch(now, reports) : watch(now, reports);
    lastLook_ = now;
    return wait;
}

std::optional<milliseconds> DrainPace::watch(Clock::time_point now, std::uint64_t reports) {
    if (reports == 0)
        return std::nullopt;
    // Counted in looks, not reports: what costs is the thread waking, and a
    // look that found many at once (a tick's, say) is no sign of a stream.
    wakes_[nextWake_] = now;
    wakeReports_[nextWake_] = reports;
    nextWake_ = (nextWake_ + 1) % kStreamWakes;
    wakeCount_ = std::min(wakeCount_ + 1, kStreamWakes);
    const Clock::time_point oldest = wakes_[nextWake_];
    if (wakeCount_ < kStreamWakes || now - oldest > kWakeSpan)
        return std::nullopt;
    batched_ = true;
    spanStart_ = now;
    spanReports_ = 0;
    // What came after the oldest of those looks, over the time since it.
    std::uint64_t later = 0;
    for (std::uint64_t n : wakeReports_)
        later += n;
    later -= wakeReports_[nextWake_];
    period_ = (now - oldest) / static_cast<std::int64_t>(std::max<std::uint64_t>(later, 1));
    return std::clamp(std::chrono::duration_cast<milliseconds>(period_ * kReportsPerLook),
                      kShortest, kLongest);
}

std::optional<milliseconds> DrainPace::batch(Clock::time_point now, std::uint64_t reports) {
    const auto since = lastLook_ ? now - *lastLook_ : Clock::duration::zero();
    spanReports_ += reports;
    const auto span = now - spanStart_;
    const bool stopped = reports == 0 && since >= kQuietGap;
    const bool slow =
        span >= kMeasureSpan && static_cast<std::int64_t>(spanReports_) * kSlowPeriod < span;
    if (stopped || slow) {
        batched_ = false;
        wakeCount_ = 0;
        return std::nullopt;
    }
    if (span >= kMeasureSpan) {
        spanStart_ = now;
        spanReports_ = 0;
    }
    if (reports > 0 && since > Clock::duration::zero())
        period_ = since / static_cast<std::int64_t>(reports);
    return std::clamp(std::chrono::duration_cast<milliseconds>(period_ * kReportsPerLook),
                      kShortest, kLongest);
}

} // namespace kestro::linux_hid
