// A board's habits over a stretch of time, drawn from a seed, as a real board
// has them: it streams its state at a period of 1 to 8 ms or reports only on
// change; calm spells, pauses of 1 ms to 10 s (some ended by a press) and
// bursts of quick presses; spells in which the reader of its reports stalls;
// and replugs. Plain data: what the board sent is what a reading of it is
// judged against, and the seed plays it again.
#pragma once

#include "input_report.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestro::sim {

// Microseconds from the timeline's start.
using Micros = std::int64_t;

struct TimelineSpan {
    Micros from;
    Micros to;
    bool holds(Micros at) const { return from <= at && at < to; }
};

struct TimelinePress {
    int button; // 1 … 128
    Micros down;
    Micros up;
};

// One input report the board sent.
struct SentReport {
    Micros at;
    ButtonBytes buttons;
};

// A spell the board is plugged: what it sent and when its reader stalled,
// timed from the spell's start.
struct PluggedSpell {
    Micros from;
    Micros to;
    std::vector<SentReport> sent;
    std::vector<TimelineSpan> stalls;
};

struct TimelineBounds {
    Micros length = 12'000'000;
    Micros longestPause = 10'000'000;
    // The reader may stall now and then.
    bool stalls = true;
};

struct BoardTimeline {
    enum class Spell { Calm, Presses, Burst, Pause };
    struct Phase {
        Spell spell;
        TimelineSpan span;
    };

    std::uint64_t seed = 0;
    // The board's period while it streams; 0: it reports on change only.
    int periodMs = 0;
    Micros length = 0;
    std::vector<Phase> phases;
    std::vector<TimelinePress> presses;
    // The board sends nothing: pauses, and while it is unplugged.
    std::vector<TimelineSpan> pauses;
    std::vector<TimelineSpan> away;
    // Nobody reads the board's queue.
    std::vector<TimelineSpan> stalls;

    // Every report the board sends, in order.
    std::vector<SentReport> reports() const;
    // The same, spell by spell between replugs.
    std::vector<PluggedSpell> plugged() const;
    // The timeline in words, one phase, press, stall or replug a line.
    std::string describe() const;
};

BoardTimeline makeTimeline(std::uint64_t seed, const TimelineBounds& bounds = {});

// The 17-byte input report of a board of 128 buttons (report ID 0 first).
std::vector<std::uint8_t> reportBytes(const ButtonBytes& buttons);

} // namespace kestro::sim
