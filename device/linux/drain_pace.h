// When the reports of a node must be taken next, and when each of them
// arrived. The kernel keeps at most 63 reports per open hidraw node and drops
// the newest beyond them.
//
// A board that reports on change is watched: the drain thread wakes at each
// report and stamps it when the read that took it returns, well within 2 ms
// of its arrival, however fast a switch bounces or an encoder turns.
//
// A board that streams (it sends its state at every USB poll, changed or
// not) would wake the thread at every report. One that wakes it more than
// 100 times a second with reports that mostly repeat the one before is read
// in batches instead: every look, the poll tick's or the thread's, pushes the
// thread's next look back by the time in which the board at its measured
// pace fills most of the queue, so while the ticks keep up the thread never
// wakes. Such a board's reports are spread evenly between the previous look
// and this one: at a steady rate each report's time is then off by less than
// one report period (1 ms at 1 kHz, 8 ms at 125 Hz), and no board reports a
// change more finely than its period. It is watched again once it sends
// fewer than 50 reports a second or falls silent.
//
// However slowly a batched board sends, the thread never waits longer than
// the queue lasts at the fastest rate a full-speed board may send (one report
// a millisecond), so a window that stalls while the board speeds up still
// loses none of its newest reports.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestro::linux_hid {

class DrainPace {
public:
    using Clock = std::chrono::steady_clock;

    // When report `index` (0 the oldest) of the `count` that a look at `now`
    // took arrived, as near as can be told. Asked before afterLook for the
    // same look.
    Clock::time_point arrival(Clock::time_point now, std::uint64_t index,
                              std::uint64_t count) const;

    // A look at the node at `now` that took `reports`, of which `unchanged`
    // repeated the report before them. Returns how long the next look may
    // wait, or nothing: then the node is watched, and each report that
    // arrives calls for a look.
    std::optional<std::chrono::milliseconds> afterLook(Clock::time_point now, std::uint64_t reports,
                                                       std::uint64_t unchanged);

    // Whether reports are read in batches rather than as each arrives.
    bool batched() const { return batched_; }

    // Looks that find reports, within kWakeSpan, that make a board a stream.
    static constexpr std::size_t kStreamWakes = 32;

private:
    std::optional<std::chrono::milliseconds> watch(Clock::time_point now, std::uint64_t reports,
                                                   std::uint64_t unchanged);
    std::optional<std::chrono::milliseconds> batch(Clock::time_point now, std::uint64_t reports);
    std::chrono::milliseconds batchWait() const;

    struct Wake {
        Clock::time_point at;
        std::uint64_t reports = 0;
        std::uint64_t unchanged = 0;
    };

    std::optional<Clock::time_point> lastLook_;
    bool batched_ = false;
    // Watched: the latest looks that found reports, a ring.
    std::array<Wake, kStreamWakes> wakes_{};
    std::size_t wakeCount_ = 0;
    std::size_t nextWake_ = 0;
    // Batched: the reports since spanStart_, and the board's period as the
    // last look that found reports measured it.
    Clock::time_point spanStart_{};
    std::uint64_t spanReports_ = 0;
    Clock::duration period_{};
};

} // namespace kestro::linux_hid
