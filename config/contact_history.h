// What each button's contact did lately: its last edges at their report
// times, with the button test's judgement of each, and how long its presses
// lasted, counted in bins. Sized once for all 128 buttons, so that a long
// test on a board that never stops costs no more than a short one.
#pragma once

#include "hid_platform.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace kestro {

// What the test made of one edge.
enum EdgeMark : std::uint8_t {
    EdgeDown = 1u << 0,       // pressed here; released otherwise
    EdgeAfterGap = 1u << 1,   // reports were lost or the board was away before it
    EdgeQuickPress = 1u << 2, // a press too soon after the release before it: a bounce
    EdgeShortPress = 1u << 3, // a release ending a press too short: a bounce
    EdgeStep = 1u << 4,       // a press that is an encoder's step
    EdgeAgainst = 1u << 5,    // a step against its encoder's turn
    EdgeTooShort = 1u << 6,   // a release ending a pulse shorter than a game's frame
};

struct ContactEdge {
    ReportTime at{};
    std::uint8_t marks = 0;
    bool down() const { return marks & EdgeDown; }
};

// Press lengths in bins half an octave wide: bin 0 is under 1 ms, bin k
// from 2^((k-1)/2) ms to 2^(k/2) ms, the last from about 4 s on.
inline constexpr int kLengthBins = 26;
using LengthCounts = std::array<std::uint32_t, kLengthBins>;
// Presses shorter than a threshold, counted exactly where a bin would not be.
struct ShortCounts {
    std::uint32_t underShortPress = 0;
    std::uint32_t underGameFrame = 0;
};
int lengthBin(ReportClock::duration length);
// Where bin k begins, in milliseconds.
double lengthBinStartMs(int bin);

class ContactHistory {
public:
    static constexpr int kEdgesKept = 256;
    static constexpr int kContacts = 128;

    ContactHistory();

    // Index is the button − 1; others are ignored.
    void add(int index, ReportTime at, std::uint8_t marks);
    // Marks the newest press of index, a step found against the turn only
    // once the step after it came.
    void markLastPress(int index, std::uint8_t mark);
    void markLast(int index, std::uint8_t mark);
    void countLength(int index, ReportClock::duration length);
    void clear();

    // Button b's kept edges (b is 1 … 128), oldest first.
    std::vector<ContactEdge> edges(int b) const;
    int edgeCount(int b) const;
    const LengthCounts& lengths(int b) const;
    ShortCounts shortCounts(int b) const;
    // Every edge and bin, whatever was kept of them.
    static constexpr std::size_t bytesKept() {
        return sizeof(ContactEdge) * kEdgesKept * kContacts + sizeof(LengthCounts) * kContacts;
    }

private:
    // Hands the whole of it to another program, and takes it back there.
    friend struct ButtonTestState;
    ContactEdge* newest(int index);

    std::vector<ContactEdge>
        edges_; // kEdgesKept a contact, each a ring; empty until the first edge
    std::array<std::uint16_t, kContacts> next_{};
    std::array<std::uint16_t, kContacts> count_{};
    std::vector<LengthCounts> lengths_;
    std::array<ShortCounts, kContacts> short_{};
};

} // namespace kestro
