#include "drain_pace.h"

#include <algorithm>
#include <cmath>

namespace kestro::linux_hid {

namespace {

using std::chrono::milliseconds;

// kStreamWakes looks with reports within this, 100 a second, and at least
// three in four of their reports unchanged, make a stream.
constexpr milliseconds kWakeSpan{320};
constexpr std::uint64_t kUnchangedOf4 = 3;
// A stream is held only once no button changed for this long: while a
// builder tests switches every report is taken as it comes.
constexpr milliseconds kCalm{1000};
// A held board is watched again once it sends slower than this.
constexpr milliseconds kSlowPeriod{20};
// Reports a held spell lasts, and its bounds: the 63 of the kernel's queue
// last 63 ms at a full-speed board's fastest rate.
constexpr std::uint64_t kReportsPerHold = 16;
constexpr milliseconds kShortestHold{4};
constexpr milliseconds kLongestHold{32};
// A look short of this many reports, against what the period promises, saw
// the stream pause: a wake that comes late by a period or so is no pause.
constexpr double kShortfallSlack = 2.0;

} // namespace

DrainPace::Clock::time_point DrainPace::Timing::at(std::uint64_t i, Clock::time_point look) const {
    return std::min(look, first + step * static_cast<std::int64_t>(i));
}

std::optional<DrainPace::Clock::duration> DrainPace::period() const {
    if (!repeating_ || periodCount_ == 0)
        return std::nullopt;
    std::array<Clock::duration, kPeriods> sorted = periods_;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(periodCount_));
    return sorted[periodCount_ / 2];
}

std::optional<double> DrainPace::expected(const Look& look) const {
    const auto p = period();
    if (!p || !lastStamp_ || p->count() <= 0)
        return std::nullopt;
    return std::chrono::duration<double>(look.at - *lastStamp_) / *p;
}

DrainPace::Timing DrainPace::timing(const Look& look, bool shortfall) const {
    const auto n = static_cast<std::int64_t>(look.reports);
    if (!lastStamp_ || look.at <= *lastStamp_ || (n == 1 && !held_))
        return {look.at, {}};
    const Clock::duration span = look.at - *lastStamp_;
    const auto p = period();
    // The stream ran on from the last report until it stopped.
    if (shortfall && p)
        return {*lastStamp_ + *p, *p};
    // Held, or a wake that came late: the reports arrived one period apart
    // up to the look; a board that reports on change sent them at once.
    const Clock::duration step = held_ ? span / n : p ? std::min(*p, span / n) : Clock::duration{};
    return {look.at - step * (n - 1), step};
}

void DrainPace::measure(const Look& look, bool shortfall) {
    // One period measured per look: over the time since the look before,
    // when that one took reports too, or over a held look that kept to the
    // stream. A pause makes one odd measure, which the median passes over.
    std::optional<Clock::duration> measured;
    const auto n = static_cast<std::int64_t>(look.reports);
    if (held_ && !shortfall && lastStamp_)
        measured = (look.at - *lastStamp_) / n;
    else if (!held_ && lastLook_ && wakeCount_ > 0)
        measured = (look.at - *lastLook_) / n;
    if (measured && measured->count() > 0) {
        periods_[nextPeriod_] = *measured;
        nextPeriod_ = (nextPeriod_ + 1) % kPeriods;
        periodCount_ = std::min(periodCount_ + 1, kPeriods);
    }
}

bool DrainPace::streams(const Look& look) const {
    if (wakeCount_ < kStreamWakes)
        return false;
    const Wake& oldest = wakes_[nextWake_];
    return look.at - oldest.at <= kWakeSpan;
}

milliseconds DrainPace::holdFor() const {
    const auto p = period().value_or(kSlowPeriod);
    return std::clamp(std::chrono::duration_cast<milliseconds>(p * kReportsPerHold), kShortestHold,
                      kLongestHold);
}

DrainPace::Outcome DrainPace::afterLook(const Look& look) {
    Outcome outcome;
    if (look.reports == 0)
        return outcome;
    const std::optional<double> due = expected(look);
    const bool shortfall = due && static_cast<double>(look.reports) + kShortfallSlack < *due &&
                           (held_ || look.queueFull);
    outcome.timing = timing(look, shortfall);
    if (look.queueFull) {
        if (due) {
            const double missing = std::round(*due) - static_cast<double>(look.reports);
            outcome.lost = static_cast<std::uint32_t>(std::clamp(missing, 0.0, 1e9));
            outcome.lostHow = outcome.lost > 0 ? LossCount::Estimated : LossCount::Exact;
        } else {
            outcome.lostHow = LossCount::Possible;
        }
    }
    measure(look, shortfall);

    wakes_[nextWake_] = {look.at, look.reports, look.unchanged};
    nextWake_ = (nextWake_ + 1) % kStreamWakes;
    wakeCount_ = std::min(wakeCount_ + 1, kStreamWakes);
    std::uint64_t reports = 0;
    std::uint64_t repeated = 0;
    for (std::size_t i = 0; i < wakeCount_; ++i) {
        reports += wakes_[i].reports;
        repeated += wakes_[i].unchanged;
    }
    repeating_ = 4 * repeated >= kUnchangedOf4 * reports;
    if (look.unchanged < look.reports)
        lastChange_ = look.at;

    lastLook_ = look.at;
    lastStamp_ = outcome.timing.at(look.reports - 1, look.at);
    const auto p = period();
    const bool calm = !lastChange_ || look.at - *lastChange_ >= kCalm;
    const bool steady = p && *p <= kSlowPeriod && !shortfall;
    held_ = calm && steady && (held_ || streams(look));
    if (held_)
        outcome.hold = holdFor();
    return outcome;
}

} // namespace kestro::linux_hid
