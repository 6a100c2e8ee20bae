#include "drain_pace.h"

#include <algorithm>

namespace kestro::linux_hid {

namespace {

using std::chrono::milliseconds;

// kStreamWakes looks with reports within this, 100 a second, and at least
// three in four of their reports unchanged, make a stream.
constexpr milliseconds kWakeSpan{320};
constexpr std::uint64_t kUnchangedOf4 = 3;
// A batched board is measured over spans at least this long, and is watched
// again when a span held fewer than one report per kSlowPeriod: 50 a second.
constexpr milliseconds kMeasureSpan{160};
constexpr milliseconds kSlowPeriod{20};
// A batched board that sent nothing for this many periods, and at least
// kQuietGap, has stopped streaming.
constexpr std::int64_t kQuietPeriods = 4;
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

std::optional<milliseconds> DrainPace::afterLook(Clock::time_point now, std::uint64_t reports,
                                                 std::uint64_t unchanged) {
    const auto wait = batched_ ? batch(now, reports) : watch(now, reports, unchanged);
    lastLook_ = now;
    return wait;
}

std::optional<milliseconds> DrainPace::watch(Clock::time_point now, std::uint64_t reports,
                                             std::uint64_t unchanged) {
    if (reports == 0)
        return std::nullopt;
    // Counted in looks, not reports: what costs is the thread waking, and a
    // look that found many at once (a tick's, say) is no sign of a stream.
    wakes_[nextWake_] = {now, reports, unchanged};
    nextWake_ = (nextWake_ + 1) % kStreamWakes;
    wakeCount_ = std::min(wakeCount_ + 1, kStreamWakes);
    const Wake& oldest = wakes_[nextWake_];
    if (wakeCount_ < kStreamWakes || now - oldest.at > kWakeSpan)
        return std::nullopt;
    // What came after the oldest of those looks.
    std::uint64_t later = 0;
    std::uint64_t repeated = 0;
    for (const Wake& wake : wakes_) {
        later += wake.reports;
        repeated += wake.unchanged;
    }
    later -= oldest.reports;
    repeated -= oldest.unchanged;
    // A board that reports its changes stays watched, however fast.
    if (4 * repeated < kUnchangedOf4 * later)
        return std::nullopt;
    batched_ = true;
    spanStart_ = now;
    spanReports_ = 0;
    period_ = (now - oldest.at) / static_cast<std::int64_t>(std::max<std::uint64_t>(later, 1));
    return batchWait();
}

std::optional<milliseconds> DrainPace::batch(Clock::time_point now, std::uint64_t reports) {
    const auto since = lastLook_ ? now - *lastLook_ : Clock::duration::zero();
    spanReports_ += reports;
    const auto span = now - spanStart_;
    const bool stopped =
        reports == 0 && since >= std::max<Clock::duration>(kQuietGap, period_ * kQuietPeriods);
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
    return batchWait();
}

milliseconds DrainPace::batchWait() const {
    return std::clamp(std::chrono::duration_cast<milliseconds>(period_ * kReportsPerLook),
                      kShortest, kLongest);
}

} // namespace kestro::linux_hid
