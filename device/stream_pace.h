// How a board's input reports come, told from the looks that take them: its
// period while it streams (sends its state at every USB poll, changed or
// not), when each report of a look arrived, and what a queue that overflowed
// without a word dropped. Every backend reads through such a queue: the
// kernel's 63 reports per hidraw node, which drops the newest; the Windows
// HID driver's ring, which drops the oldest.
//
// A look takes every report that waits, and returns when the newest was
// read. A look of one report, taken as it arrived, is timed by the look;
// the reports of a late look came one period apart on the stream's beat,
// the newest on the last beat before the look, or all at once from a board
// that reports on change. A look that took fewer reports than
// the period promises since the last one saw the stream pause (or slow):
// its reports are timed as if the stream ran on from the last report until
// it stopped. A look that found the queue full may follow dropped reports:
// for a stream of known period the gap tells how many went (none, too, is
// then a count inferred); for any other board only that some may have gone.
// A queue that drops the newest lost them after the reports it kept; one
// that drops the oldest, before. A look that found nothing while the stream
// was due to send saw it pause.
#pragma once

#include "hid_platform.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestro {

enum class QueueDrops { Newest, Oldest };

class StreamPace {
public:
    using Clock = std::chrono::steady_clock;

    // queueReports: how many reports the queue holds, when it drops the
    // newest; 0 counts every report of a look as kept.
    explicit StreamPace(QueueDrops drops, std::uint64_t queueReports = 0)
        : drops_(drops), queueReports_(queueReports) {}

    struct Look {
        Clock::time_point at; // when the read that took the newest returned
        std::uint64_t reports = 0;
        std::uint64_t unchanged = 0; // of them, a repeat of the report before
        bool queueFull = false;      // the queue held all it can when the look began
        // The reports waited while nobody watched, rather than arrived one
        // by one: a stream's are then spread since the last report.
        bool unwatched = false;
    };

    // Report i (0 the oldest) of a look arrived at first + i × step, and
    // none after the look.
    struct Timing {
        Clock::time_point first;
        Clock::duration step{};
        Clock::time_point at(std::uint64_t i, Clock::time_point look) const;
    };

    struct Outcome {
        Timing timing;
        // Reports the queue dropped before or among this look's: after the
        // first lostAfter of them, oldest first (0: before them all).
        std::uint32_t lost = 0;
        LossCount lostHow = LossCount::Exact;
        std::uint64_t lostAfter = 0;
        // The look found fewer than the stream's period promises; for a
        // look that found nothing, the stream paused.
        bool shortfall = false;
    };

    // A look, also one that found nothing: that changes nothing the pace
    // knows, and only tells whether the stream paused.
    Outcome afterLook(const Look& look);

    // The board's period, while it streams.
    std::optional<Clock::duration> period() const;
    // Whether kBusyLooks looks with reports came within kBusySpan up to now:
    // a board that would wake a reader more than 100 times a second.
    bool busy(Clock::time_point now) const;
    // When a report last differed from the one before it.
    std::optional<Clock::time_point> lastChange() const { return lastChange_; }

    static constexpr std::size_t kBusyLooks = 32;
    static constexpr std::chrono::milliseconds kBusySpan{320};

private:
    // The stream's gap since the last report, in reports it should have sent.
    std::optional<double> expected(const Look& look) const;
    std::optional<Clock::duration> medianPeriod() const { return median_; }
    bool steadyBeat() const;
    Timing timing(const Look& look, bool shortfall) const;
    void measure(const Look& look, bool shortfall);
    void remember(const Look& look);

    struct Seen {
        Clock::time_point at;
        std::uint64_t reports = 0;
        std::uint64_t unchanged = 0;
    };

    QueueDrops drops_;
    std::uint64_t queueReports_;
    std::optional<Clock::time_point> lastLook_;
    // The stamp of the newest report taken so far.
    std::optional<Clock::time_point> lastStamp_;
    std::optional<Clock::time_point> lastChange_;
    // The latest looks, a ring.
    std::array<Seen, kBusyLooks> looks_{};
    std::size_t lookCount_ = 0;
    std::size_t nextLook_ = 0;
    // The latest report periods measured, a ring, and whether most of the
    // reports behind them repeated the one before.
    static constexpr std::size_t kPeriods = 15;
    std::array<Clock::duration, kPeriods> periods_{};
    std::size_t periodCount_ = 0;
    std::size_t nextPeriod_ = 0;
    // Their median, asked for several times a look and changed by one
    // measure a look at most.
    std::optional<Clock::duration> median_;
    bool repeating_ = false;
    // The latest period measured kept to the median of those before it.
    bool onBeat_ = false;
};

} // namespace kestro
