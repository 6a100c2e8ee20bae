// When the reports of a node must be taken next, when each of them arrived,
// and what the kernel dropped. The kernel keeps at most 63 reports per open
// hidraw node and drops the newest beyond them without a word.
//
// A board is watched: the drain thread wakes at each report and stamps it
// when the read that took it returns, well within 2 ms of its arrival,
// however fast a switch bounces or an encoder turns, and whether the board
// reports on change or streams (sends its state at every USB poll).
//
// A board that streams many reports a second and has not changed a button
// for a while would wake the thread for nothing at every report. It is held
// instead: after each look the thread leaves the node alone for a spell of
// at most 16 of its reports, then watches it again, so that the next look
// comes as soon as a report waits. Held reports are timed from the board's
// period (see Timing); the first change makes the board watched again, so
// that a press is timed as it happens.
//
// A look that finds fewer reports than the period promises shows that the
// stream paused (or slowed) in between: its reports are timed as if the
// stream ran on until it stopped, and the board is watched again. Only when
// a stream paused and resumed within one held spell are the reports after
// the pause timed early, by at most the pause, at most 32 ms.
//
// A look whose first read finds the kernel's queue full may follow a
// dropped report: for a stream of known period the gap tells how many went;
// for any other board only that some may have.
#pragma once

#include "hid_platform.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestro::linux_hid {

// Reports the kernel queues per open hidraw node.
inline constexpr std::uint64_t kKernelQueueReports = 63;

class DrainPace {
public:
    using Clock = std::chrono::steady_clock;

    struct Look {
        Clock::time_point at; // when the read that emptied the node returned
        std::uint64_t reports = 0;
        std::uint64_t unchanged = 0; // of them, a repeat of the report before
        bool queueFull = false;      // its first read found the kernel's queue full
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
        // Reports the kernel dropped before this look's.
        std::uint32_t lost = 0;
        LossCount lostHow = LossCount::Exact;
        // How long the node is left alone before it is watched again;
        // nothing: it is watched at once.
        std::optional<std::chrono::milliseconds> hold;
    };

    // A look that took reports (at least one).
    Outcome afterLook(const Look& look);

    bool held() const { return held_; }
    // The board's period, while it streams.
    std::optional<Clock::duration> period() const;

    // Looks within kWakeSpan, that mostly repeat the report before, that
    // make a board a stream.
    static constexpr std::size_t kStreamWakes = 32;

private:
    // The stream's gap since the last look, in reports it should have sent.
    std::optional<double> expected(const Look& look) const;
    Timing timing(const Look& look, bool shortfall) const;
    void measure(const Look& look, bool shortfall);
    bool streams(const Look& look) const;
    std::chrono::milliseconds holdFor() const;

    struct Wake {
        Clock::time_point at;
        std::uint64_t reports = 0;
        std::uint64_t unchanged = 0;
    };

    bool held_ = false;
    std::optional<Clock::time_point> lastLook_;
    // The stamp of the newest report taken so far.
    std::optional<Clock::time_point> lastStamp_;
    std::optional<Clock::time_point> lastChange_;
    // The latest looks that found reports, a ring.
    std::array<Wake, kStreamWakes> wakes_{};
    std::size_t wakeCount_ = 0;
    std::size_t nextWake_ = 0;
    // The latest report periods measured, a ring, and whether most of the
    // reports behind them repeated the one before.
    static constexpr std::size_t kPeriods = 15;
    std::array<Clock::duration, kPeriods> periods_{};
    std::size_t periodCount_ = 0;
    std::size_t nextPeriod_ = 0;
    bool repeating_ = false;
};

} // namespace kestro::linux_hid
