#include "stream_pace.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

// Of the reports of the latest looks, at least three in four unchanged make
// a stream, whose period is then known.
constexpr std::uint64_t kUnchangedOf4 = 3;
// A look short of this many reports, or of this share of them, against
// what the period promises, saw the stream pause: a look that comes late by
// a period or so is no pause, nor a stream whose pace wavers a little.
constexpr double kShortfallSlack = 2.0;
constexpr double kShortfallShare = 0.25;

} // namespace

StreamPace::Clock::time_point StreamPace::Timing::at(std::uint64_t i,
                                                     Clock::time_point look) const {
    return std::min(look, first + step * static_cast<std::int64_t>(i));
}

std::optional<StreamPace::Clock::duration> StreamPace::period() const {
    return repeating_ ? medianPeriod() : std::nullopt;
}

bool StreamPace::steadyBeat() const {
    const auto median = medianPeriod();
    if (periodCount_ < kPeriods || !median)
        return false;
    const auto [least, most] = std::minmax_element(periods_.begin(), periods_.end());
    return *least * 4 >= *median * 3 && *most * 3 <= *median * 4;
}

bool StreamPace::busy(Clock::time_point now) const {
    return lookCount_ == kBusyLooks && now - looks_[nextLook_].at <= kBusySpan;
}

std::optional<double> StreamPace::expected(const Look& look) const {
    const auto p = period();
    if (!p || !lastStamp_ || p->count() <= 0)
        return std::nullopt;
    return std::chrono::duration<double>(look.at - *lastStamp_) / *p;
}

StreamPace::Timing StreamPace::timing(const Look& look, bool shortfall) const {
    const auto n = static_cast<std::int64_t>(look.reports);
    if (!lastStamp_ || look.at <= *lastStamp_ || (n == 1 && !look.unwatched))
        return {look.at, {}};
    const Clock::duration span = look.at - *lastStamp_;
    const auto p = period();
    // The kernel kept the oldest: the stream ran on from the last report
    // until it stopped, or until the queue was full.
    if ((shortfall || look.queueFull) && p && drops_ == QueueDrops::Newest)
        return {*lastStamp_ + *p, *p};
    // A stream keeps its beat: the reports of a look taken late (held, or
    // after the reader stalled) came one period apart, the newest on the
    // last beat before the look rather than at it.
    if (p && !shortfall && *p * n <= span) {
        const Clock::duration newest = *p * (span / *p);
        return {*lastStamp_ + newest - *p * (n - 1), *p};
    }
    // Unwatched with no period known yet, the reports spread since the
    // last one; more than the beat allows came one period apart up to the
    // look; a board that reports on change sent them at once.
    const Clock::duration step = look.unwatched && !shortfall ? span / n
                                 : p                          ? std::min(*p, span / n)
                                                              : Clock::duration{};
    return {look.at - step * (n - 1), step};
}

void StreamPace::measure(const Look& look, bool shortfall) {
    // One period measured per look: over the time since the look before, or
    // over an unwatched look that kept to the stream. A pause makes one odd
    // measure, which the median passes over.
    std::optional<Clock::duration> measured;
    const auto n = static_cast<std::int64_t>(look.reports);
    // Held looks measure only until the period is known: their stamps then
    // keep the beat they would measure.
    if (look.unwatched && !shortfall && lastStamp_ && !period())
        measured = (look.at - *lastStamp_) / n;
    else if (!look.unwatched && !look.queueFull && lastLook_)
        measured = (look.at - *lastLook_) / n;
    if (measured && measured->count() > 0) {
        const auto median = medianPeriod();
        onBeat_ = median && *measured * 2 >= *median && *measured <= *median * 2;
        periods_[nextPeriod_] = *measured;
        nextPeriod_ = (nextPeriod_ + 1) % kPeriods;
        periodCount_ = std::min(periodCount_ + 1, kPeriods);
        std::array<Clock::duration, kPeriods> sorted = periods_;
        std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(periodCount_));
        median_ = sorted[periodCount_ / 2];
    }
}

void StreamPace::remember(const Look& look) {
    looks_[nextLook_] = {look.at, look.reports, look.unchanged};
    nextLook_ = (nextLook_ + 1) % kBusyLooks;
    lookCount_ = std::min(lookCount_ + 1, kBusyLooks);
    std::uint64_t reports = 0;
    std::uint64_t repeated = 0;
    for (std::size_t i = 0; i < lookCount_; ++i) {
        reports += looks_[i].reports;
        repeated += looks_[i].unchanged;
    }
    // A stream whose every report changes, in a burst of presses, keeps its
    // beat: its period holds while the looks still measure it.
    // So does one whose latest looks all measured the same beat, though a
    // burst changed most of its reports from the start: a board that reports
    // on change keeps no such beat.
    repeating_ = 4 * repeated >= kUnchangedOf4 * reports || (repeating_ && onBeat_) || steadyBeat();
    if (look.unchanged < look.reports)
        lastChange_ = look.at;
    lastLook_ = look.at;
}

StreamPace::Outcome StreamPace::afterLook(const Look& look) {
    Outcome outcome;
    const std::optional<double> due = expected(look);
    const bool fewer = due && static_cast<double>(look.reports) +
                                      std::max(kShortfallSlack, *due * kShortfallShare) <
                                  *due;
    // Watched, a look takes what came since the last one, which may be
    // little; one that found nothing at all says so whoever looked.
    outcome.shortfall = fewer && (look.unwatched || look.queueFull || look.reports == 0);
    if (look.reports == 0)
        return outcome;
    outcome.timing = timing(look, outcome.shortfall);
    if (look.queueFull) {
        if (due) {
            const double missing = std::round(*due) - static_cast<double>(look.reports);
            outcome.lost = static_cast<std::uint32_t>(std::clamp(missing, 0.0, 1e9));
            outcome.lostHow = LossCount::Estimated;
        } else {
            outcome.lostHow = LossCount::Possible;
        }
        if (drops_ == QueueDrops::Newest)
            outcome.lostAfter =
                queueReports_ > 0 ? std::min(look.reports, queueReports_) : look.reports;
    }
    measure(look, outcome.shortfall);
    remember(look);
    lastStamp_ = outcome.timing.at(look.reports - 1, look.at);
    return outcome;
}

} // namespace kestro
