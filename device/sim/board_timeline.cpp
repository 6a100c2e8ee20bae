/*
 * Builds a board's timeline from a seed: makeTimeline walks from time 0 drawing one spell after
 * another (calm, presses, a burst or a pause), sometimes followed by an unplugged span, then adds
 * reader stalls. Maker lays presses into press and burst spells, keeping each button free until 1
 * ms after its last release, so presses of one button never overlap. reports() replays the presses
 * as the button states the board sends, on each change or at its period outside silent spans.
 * plugged() splits those reports and stalls into spells between replugs, each timed from its own
 * start.
 */
#include "sim/board_timeline.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace kestro::sim {

namespace {

// Microseconds per millisecond; msBetween draws whole milliseconds.
constexpr Micros kMs = 1000;
// A hand works a few switches again and again rather than all 128 once.
constexpr int kSwitchesTried = 24;

// The generator is the standard's own, and every draw is made from it by
// hand, so that a seed gives the same timeline on every system.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    Micros between(Micros lo, Micros hi) {
        // Inclusive of both ends, by the engine's output modulo the range size; between(1, 100) is
        // the output mod 100, plus 1.
        return lo + static_cast<Micros>(engine_() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    Micros msBetween(Micros lo, Micros hi) { return between(lo, hi) * kMs; }
    // True for 25 of the 100 values when percent is 25.
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937_64 engine_;
};

// A pause of 1 ms to the longest allowed, as often a few ms as a few seconds.
Micros pauseLength(Draw& draw, Micros longest) {
    Micros decade = 1;
    // decade is 1, 10, 100 or 1000 with equal chance, so a pause falls in 1–10, 10–100, 100–1000
    // or 1000–10000 ms alike; d = 2 gives 100 to 1000 ms.
    for (Micros d = draw.between(0, 3); d > 0; --d)
        decade *= 10;
    // Capped at longest, but a longest under 1 ms still allows 1 ms.
    return std::min(draw.msBetween(decade, 10 * decade), std::max(longest, kMs));
}

class Maker {
public:
    Maker(BoardTimeline& timeline, Draw& draw) : t_(timeline), draw_(draw) {}

    // A hand at its pace: presses of 2 to 300 ms, one begun every 20 to
    // 450 ms, the first at once when the board wakes with it.
    void presses(TimelineSpan span, bool atOnce) {
        // The next press is due 20 to 450 ms after this one was due, not after it ended, so
        // presses of different switches may overlap.
        for (Micros at = span.from + (atOnce ? 0 : draw_.msBetween(0, 50)); at < span.to;
             at += draw_.msBetween(20, 450))
            press(static_cast<int>(draw_.between(1, kSwitchesTried)), at, draw_.msBetween(2, 300),
                  span.to);
    }

    // A switch that bounces, or an encoder turned fast: contacts of 1 to 6
    // ms, 1 to 6 ms apart.
    void burst(TimelineSpan span) {
        const int button = static_cast<int>(draw_.between(1, kBoardButtons));
        // Each contact starts 1 to 6 ms after the last one ended; once a contact no longer fits,
        // press returns span.to and the loop ends.
        for (Micros at = span.from; at < span.to;)
            at = press(button, at, draw_.msBetween(1, 6), span.to) + draw_.msBetween(1, 6);
    }

private:
    // Returns when the press ended; a press the span cannot hold is left out.
    Micros press(int button, Micros at, Micros length, Micros end) {
        // freeFrom_ holds, per button, the earliest time it may go down again; a press asked for
        // sooner is moved there.
        Micros& free = freeFrom_[static_cast<std::size_t>(button - 1)];
        at = std::max(at, free);
        // A press that would reach the span's end is dropped, not cut short.
        if (at + length >= end)
            return end;
        t_.presses.push_back({button, at, at + length});
        free = at + length + kMs;
        return at + length;
    }

    BoardTimeline& t_;
    Draw& draw_;
    std::array<Micros, kBoardButtons> freeFrom_{};
};

// Zero to four stalls of 2 to 150 ms, each starting at a whole ms anywhere in the timeline, so one
// may run past its end or overlap another; they are then sorted by start.
void addStalls(BoardTimeline& timeline, Draw& draw) {
    for (Micros n = draw.between(0, 4); n > 0; --n) {
        const Micros from = draw.msBetween(0, timeline.length / kMs);
        timeline.stalls.push_back({from, from + draw.msBetween(2, 150)});
    }
    std::sort(timeline.stalls.begin(), timeline.stalls.end(),
              [](const TimelineSpan& a, const TimelineSpan& b) { return a.from < b.from; });
}

// A span holds its start but not its end.
bool silent(const BoardTimeline& timeline, Micros at) {
    const auto in = [at](const TimelineSpan& span) { return span.holds(at); };
    return std::any_of(timeline.pauses.begin(), timeline.pauses.end(), in) ||
           std::any_of(timeline.away.begin(), timeline.away.end(), in);
}

} // namespace

BoardTimeline makeTimeline(std::uint64_t seed, const TimelineBounds& bounds) {
    BoardTimeline t;
    t.seed = seed;
    Draw draw(seed);
    // A quarter of timelines report on change only; the rest stream at 1 to 8 ms.
    t.periodMs = draw.chance(25) ? 0 : static_cast<int>(draw.between(1, 8));
    Maker maker(t, draw);
    bool wakeWithPress = false;
    for (Micros at = 0; at < bounds.length;) {
        const Micros roll = draw.between(1, 100);
        using Spell = BoardTimeline::Spell;
        // After a pause ended by a press the spell is presses; otherwise a roll of 1–30 gives
        // calm, 31–60 presses, 61–75 a burst and 76–100 a pause.
        const Spell spell = wakeWithPress ? Spell::Presses
                            : roll <= 30  ? Spell::Calm
                            : roll <= 60  ? Spell::Presses
                            : roll <= 75  ? Spell::Burst
                                          : Spell::Pause;
        const Micros length = spell == Spell::Calm    ? draw.msBetween(1100, 3000)
                              : spell == Spell::Burst ? draw.msBetween(20, 200)
                              : spell == Spell::Pause ? pauseLength(draw, bounds.longestPause)
                                                      : draw.msBetween(300, 2000);
        const TimelineSpan span{at, at + length};
        t.phases.push_back({spell, span});
        if (spell == Spell::Presses)
            maker.presses(span, wakeWithPress);
        else if (spell == Spell::Burst)
            maker.burst(span);
        else if (spell == Spell::Pause)
            t.pauses.push_back(span);
        // Half the pauses end with a press, which then falls at the next spell's start.
        wakeWithPress = spell == Spell::Pause && draw.chance(50);
        at = span.to;
        // Now and then the board is unplugged between two spells.
        if (draw.chance(8)) {
            // The next spell begins where the away span ends.
            t.away.push_back({at, at + draw.msBetween(300, 2000)});
            at = t.away.back().to;
        }
    }
    // The loop only checks where a spell starts, so length may exceed bounds.length, and an away
    // span after the last spell lies beyond length.
    t.length = t.phases.back().span.to;
    if (bounds.stalls)
        addStalls(t, draw);
    return t;
}

std::vector<SentReport> BoardTimeline::reports() const {
    struct Edge {
        Micros at;
        int button;
        bool down;
    };
    std::vector<Edge> edges;
    for (const TimelinePress& p : presses) {
        edges.push_back({p.down, p.button, true});
        edges.push_back({p.up, p.button, false});
    }
    // Edges of one moment belong to different buttons, since a button's next press begins at least
    // 1 ms after its release, so their order does not change the state.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    std::vector<SentReport> sent;
    ButtonBytes state{};
    std::size_t next = 0;
    // Applies every edge up to and including at, then records the state; next only moves forward,
    // so calls must come in rising time.
    const auto sendAt = [&](Micros at) {
        for (; next < edges.size() && edges[next].at <= at; ++next) {
            // Button b is bit (b - 1) % 8 of byte (b - 1) / 8: B1 is bit 0 of byte 0, B10 bit 1 of
            // byte 1.
            auto& byte = state[static_cast<std::size_t>(edges[next].button - 1) / 8];
            const auto bit = static_cast<std::uint8_t>(1u << ((edges[next].button - 1) % 8));
            byte = static_cast<std::uint8_t>(edges[next].down ? byte | bit : byte & ~bit);
        }
        sent.push_back({at, state});
    };
    // On change, one report per distinct edge time; otherwise one every period, every 4000 µs for
    // 4 ms, skipped while silent.
    if (periodMs == 0) {
        // One report for every moment something changed.
        for (const Edge& e : edges)
            if (sent.empty() || sent.back().at != e.at)
                sendAt(e.at);
        return sent;
    }
    for (Micros at = 0; at < length; at += periodMs * kMs)
        if (!silent(*this, at))
            sendAt(at);
    return sent;
}

std::vector<PluggedSpell> BoardTimeline::plugged() const {
    // One spell over the whole timeline, cut at each away span in the order they were appended,
    // which is time order.
    std::vector<PluggedSpell> spells{{0, length, {}, {}}};
    for (const TimelineSpan& a : away) {
        spells.back().to = a.from;
        spells.push_back({a.to, length, {}, {}});
    }
    const std::vector<SentReport> sent = reports();
    // A stall crossing a spell's edge is clipped and rebased: a stall at 5–9 s in a spell of 6–20
    // s becomes 0–3 s.
    for (PluggedSpell& spell : spells) {
        for (const SentReport& r : sent)
            if (r.at >= spell.from && r.at < spell.to)
                spell.sent.push_back({r.at - spell.from, r.buttons});
        for (const TimelineSpan& s : stalls)
            if (s.to > spell.from && s.from < spell.to)
                spell.stalls.push_back({std::max(s.from, spell.from) - spell.from,
                                        std::min(s.to, spell.to) - spell.from});
    }
    return spells;
}

std::string BoardTimeline::describe() const {
    std::string text;
    char line[120];
    const auto s = [](Micros at) { return static_cast<double>(at) / 1e6; };
    // With periodMs 0, max(periodMs, 1) prints a poll of 1 ms.
    std::snprintf(line, sizeof line, "timeline of seed %llu: %s%d ms\n",
                  static_cast<unsigned long long>(seed),
                  periodMs == 0 ? "reports on change, polled every "
                                : "a stream, one report every ",
                  std::max(periodMs, 1));
    text += line;
    // Indexed by the Spell's value, so this follows the enum's order.
    static constexpr const char* kSpells[] = {"calm", "presses", "a burst", "a pause"};
    for (const Phase& p : phases) {
        std::snprintf(line, sizeof line, "  %9.3f – %9.3f s  %s\n", s(p.span.from), s(p.span.to),
                      kSpells[static_cast<int>(p.spell)]);
        text += line;
    }
    for (const TimelineSpan& a : away) {
        std::snprintf(line, sizeof line, "  %9.3f – %9.3f s  unplugged\n", s(a.from), s(a.to));
        text += line;
    }
    for (const TimelineSpan& st : stalls) {
        std::snprintf(line, sizeof line, "  %9.3f – %9.3f s  the reader stalls\n", s(st.from),
                      s(st.to));
        text += line;
    }
    for (const TimelinePress& p : presses) {
        std::snprintf(line, sizeof line, "  %9.3f – %9.3f s  B%d\n", s(p.down), s(p.up), p.button);
        text += line;
    }
    return text;
}

std::vector<std::uint8_t> reportBytes(const ButtonBytes& buttons) {
    // Byte 0 stays 0 for the report ID; the button bytes follow it.
    std::vector<std::uint8_t> bytes(1 + buttons.size(), 0);
    std::copy(buttons.begin(), buttons.end(), bytes.begin() + 1);
    return bytes;
}

} // namespace kestro::sim
