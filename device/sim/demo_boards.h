// The two simulated boards that the demo window and kestroctl --demo show:
// who they are and how a hand works their switches and encoders, as data,
// and the schedule that plays them on a simulated HID stack as time passes.
#pragma once

#include "sim/board_timeline.h"
#include "sim/sim_platform.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestro::sim {

// A button held from `at` for `length` ms into a board's minute; an encoder
// step (length 0) lasts the board's pulse width.
struct DemoTouch {
    int at;
    int button; // 1 … 128
    int length;
};

// One minute of a panel, over and over.
using DemoScript = std::vector<DemoTouch> (*)();
// Switches pressed one by one at a hand's pace up to B128, some left
// untried; B37 bounces, B20 and B28 are shorted together, encoder 5 now and
// then steps against its turn, and the pulses are 8 ms until the pulse width
// changes.
std::vector<DemoTouch> faultyPanel();
// A panel without a fault: switches at a hand's pace, an encoder turned.
std::vector<DemoTouch> cleanPanel();
// The input report of step `step`: all 128 lit, then all out.
std::vector<std::uint8_t> everyLamp(int step);

struct DemoBoard {
    std::u16string serial;
    std::uint16_t version;
    DemoScript script;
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
inline constexpr std::chrono::milliseconds kDemoScriptCycle{60000};
// Set to a number, the board that stays plays the board timeline of that
// seed rather than its panel.
inline constexpr const char* kDemoTimelineVariable = "KESTRO_DEMO_TIMELINE";

class DemoBoards {
public:
    // Plugs every demo board into sim; their minutes begin now, by sim's clock.
    explicit DemoBoards(SimPlatform& sim);

    // Brings the boards to `elapsed` after they were plugged: every change of
    // their buttons until then queued at its own time, the board that comes
    // and goes plugged or not.
    void advanceTo(std::chrono::milliseconds elapsed);

    // The board that stays lights every lamp and puts them all out again at
    // the poll's pace: the most a screen reader can be asked to keep up with.
    void flipEveryLamp() { everyLamp_ = true; }
    // The board that stays plays the board timeline of `seed`, over and
    // over, instead of its panel: its stream or reports on change, pauses,
    // bursts and replugs.
    void playTimeline(std::uint64_t seed);
    std::chrono::milliseconds step() const;

private:
    // One moment a board's buttons change: button (0 … 127) goes down or up.
    struct Edge {
        int at;
        int button;
        bool down;
    };
    // Where a board is in its script.
    struct Play {
        long long minute = 0;
        std::vector<Edge> edges; // this minute's, in time order
        std::size_t next = 0;
        int pulseMs = 0; // the pulse width the edges were made with
        std::vector<std::uint8_t> report;
    };

    void setPlugged(std::size_t board, bool plugged);
    void play(std::size_t board, std::chrono::milliseconds elapsed);
    void makeEdges(std::size_t board);
    int pulseMs(std::size_t board) const;
    void queue(std::size_t board, const std::vector<std::uint8_t>& report, long long atMs,
               std::size_t most);
    void playTimeline(std::size_t board, std::chrono::milliseconds elapsed);

    SimPlatform& sim_;
    ReportTime origin_;
    std::array<SimPlatform::DeviceId, 2> ids_{};
    std::array<Board, 2> away_{}; // a board while it is unplugged
    std::array<Play, 2> plays_{};
    long long step_ = 0;
    bool everyLamp_ = false;
    // The timeline played, what it sends, and where it is.
    std::optional<BoardTimeline> timeline_;
    std::vector<SentReport> timelineReports_;
    std::size_t timelineNext_ = 0;
    long long timelineRound_ = 0;
};

} // namespace kestro::sim
