// The two simulated boards that the demo window and kestroctl --demo show:
// who they are and how their buttons move, as data, and the schedule that
// plays them on a simulated HID stack as time passes.
#pragma once

#include "sim/sim_platform.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kestro::sim {

// The input report of step `step` of a board's pattern.
using ButtonPattern = std::vector<std::uint8_t> (*)(int step);
std::vector<std::uint8_t> runningLight(int step); // three lamps chasing through all 128
std::vector<std::uint8_t> fallingRow(int step);   // one whole row of 8 moving down
std::vector<std::uint8_t> everyLamp(int step);    // all 128 lit, then all out

struct DemoBoard {
    std::u16string serial;
    std::uint16_t version;
    ButtonPattern pattern;
    // Unplugged for a few seconds once a minute, and then plugged back.
    bool comesAndGoes;
};

// In the order they are plugged. The one that stays comes last, as the board
// the window opens at start-up, and it is of the newest version, so that
// every control is live.
const std::array<DemoBoard, 2>& demoBoards();

inline constexpr std::chrono::milliseconds kDemoStep{120};
inline constexpr std::chrono::milliseconds kDemoPlugCycle{60000};
inline constexpr std::chrono::milliseconds kDemoAway{5000};

class DemoBoards {
public:
    // Plugs every demo board into sim.
    explicit DemoBoards(SimPlatform& sim);

    // Brings the boards to `elapsed` after they were plugged: the newest step
    // of each pattern queued, the board that comes and goes plugged or not.
    void advanceTo(std::chrono::milliseconds elapsed);

    // The board that stays lights every lamp and puts them all out again at
    // the poll's pace: the most a screen reader can be asked to keep up with.
    void flipEveryLamp() { everyLamp_ = true; }
    std::chrono::milliseconds step() const;

private:
    void setPlugged(std::size_t board, bool plugged);

    SimPlatform& sim_;
    std::array<SimPlatform::DeviceId, 2> ids_{};
    std::array<Board, 2> away_{}; // a board while it is unplugged
    long long step_ = 0;
    bool everyLamp_ = false;
};

} // namespace kestro::sim
