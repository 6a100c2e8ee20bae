// A board whose firmware looks at its buttons once per report period, as a
// real one does, and sends them to the host: on change only, or at every
// look (a stream). A stream may pause, sending nothing for a spell, as a
// board does that stops answering the host's polls. The board is a USB
// gadget on dummy_hcd, or a uhid board without USB in between. Inside
// hid-vm as root.
#pragma once

#include "tests/support/bytes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kestro::test {

class UhidBoard;
class UsbGadget;

using PlayClock = std::chrono::steady_clock;

// From `at` on (since the play began), button 1 is down or up.
struct ButtonChange {
    PlayClock::duration at;
    bool pressed;
};

// From `at` on, the board sends nothing for `length`.
struct StreamPause {
    PlayClock::duration at;
    PlayClock::duration length;
};

struct PlayScript {
    std::vector<ButtonChange> changes;
    std::vector<StreamPause> pauses;
    // Presses whose release came less than 10 ms before the next press, or
    // that lasted less than 5 ms: bounces, as the button test counts them.
    int bounces = 0;
};

// Presses of button 1, each `length` long at random gaps of 10–60 ms, in
// groups of `perGroup`; a pause of the stream follows every group but the
// last, the first with pauses[0], and so on. With a calm spell, no button
// changes for that long before each pause, and the next group's first press
// comes with the stream's first report after it.
PlayScript pressesWithPauses(int groups, int perGroup, std::chrono::milliseconds length,
                             const std::vector<std::chrono::milliseconds>& pauses, unsigned seed,
                             std::chrono::milliseconds calm = {});
// A bounce (press 3 ms, release 2 ms, press 40 ms) added after what script
// holds, 200 ms after its last change.
void addBounce(PlayScript& script);

// What the board sent: when its look began to hand the report over, and
// button 1's state in it.
struct SentReport {
    PlayClock::time_point at;
    bool pressed;
};

struct PlayedBoard {
    // Every report sent that changed button 1.
    std::vector<SentReport> changes;
    std::uint64_t reports = 0;
};

class PacedBoard {
public:
    PacedBoard(bool uhid, std::string serial);
    ~PacedBoard();
    PacedBoard(const PacedBoard&) = delete;
    PacedBoard& operator=(const PacedBoard&) = delete;

    bool ready() const;
    const std::string& node() const { return node_; }
    const std::string& serial() const { return serial_; }
    std::string error() const;

    // Plays the script from start on the board's grid of looks, `period`
    // apart: a look that comes late sees the buttons as they are then, and
    // the next one keeps to the grid. Runs on the calling thread.
    PlayedBoard play(const PlayScript& script, std::chrono::milliseconds period, bool streams,
                     PlayClock::time_point start);

private:
    bool send(bool pressed);

    std::string serial_;
    std::unique_ptr<UhidBoard> uhid_;
    std::unique_ptr<UsbGadget> gadget_;
    int function_ = -1;
    std::string node_;
    std::string error_;
};

// An independent reader of a board's node, as a second program would read
// it: a thread of high priority that stamps every report as its read
// returns, and keeps button 1's changes.
class HidrawWitness {
public:
    explicit HidrawWitness(const std::string& node);
    ~HidrawWitness();
    HidrawWitness(const HidrawWitness&) = delete;
    HidrawWitness& operator=(const HidrawWitness&) = delete;

    bool watching() const { return fd_ >= 0; }
    // Stops and hands over what it saw.
    std::vector<SentReport> stop();
    std::uint64_t reports() const { return reports_; }

private:
    void run();

    int fd_ = -1;
    int stop_ = -1;
    std::vector<SentReport> changes_;
    std::uint64_t reports_ = 0;
    std::thread thread_;
};

// Presses and their lengths in milliseconds among button 1's changes.
template <class Changes> std::size_t pressesIn(const Changes& changes) {
    std::size_t n = 0;
    for (const auto& change : changes)
        n += change.pressed ? 1 : 0;
    return n;
}
template <class Changes> std::vector<double> pressLengths(const Changes& changes) {
    std::vector<double> lengths;
    for (std::size_t i = 0; i + 1 < changes.size(); ++i)
        if (changes[i].pressed && !changes[i + 1].pressed)
            lengths.push_back(
                std::chrono::duration<double, std::milli>(changes[i + 1].at - changes[i].at)
                    .count());
    return lengths;
}

// "median 7.95, p5 7.49, p95 8.43, min …, max … (n)", or "none".
std::string spread(std::vector<double> values);
double median(std::vector<double> values);

} // namespace kestro::test
