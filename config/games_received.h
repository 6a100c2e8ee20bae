// What games received of the presses the board sent while the test ran: each
// press set against the events the games' side delivered, per button
// "reached games" or "never reached", and whether another program holds
// the device for itself. It only listens; nothing here reaches the board.
#pragma once

#include "config/button_test.h"
#include "config/game_sight.h"
#include "game_side.h"
#include "input_report.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <vector>

namespace kestro {

// A press is judged this long after its report: the kernel hands a report
// to the HID node before it hands its events to games.
inline constexpr std::chrono::milliseconds kGamesGrace{250};
// Presses of buttons games see, in a row and none received, before another
// program is taken to hold the device: one alone may have come before the
// reader did.
inline constexpr int kMissedBeforeHeld = 2;

class GamesReceived {
public:
    using Buttons = std::bitset<kTestedButtons>;

    // Watching begins with a reader in this state, for the buttons the view
    // says games see, and every button taken as released: a button held
    // already is a press of the board's first report, and the reader's
    // first events say it held on the games' side too. The reports taken
    // before the first judgement may have waited from before the reader
    // came: they only say where the buttons stand. A reader that hands
    // games buttons 1 … reach has only those seen; on Windows, whose view
    // lists no buttons, it alone decides. node names what it reads.
    void begin(const GameView& view, GameSideState state, const std::string& node,
               int reach = kTestedButtons);
    // The figures begin afresh; the buttons held now are no new press.
    void restart();
    // No reader: nothing is measured, nor said.
    void end();
    // One report of the board, in the order it sent them.
    void sent(const ButtonBytes& buttons, ReportTime at);
    // The events the games' side delivered since, and its state after.
    void received(const std::vector<GameEvent>& events, GameSideState state);
    // Judges every press sent kGamesGrace or longer before now.
    void judge(ReportTime now);

    bool watching() const { return watching_; }
    GameSideState state() const { return state_; }
    const std::string& node() const { return node_; }
    // Presses of buttons games see went unreceived, and nothing else came.
    bool heldByAnother() const { return held_; }
    // Buttons (button − 1) pressed whose presses games received, and those
    // pressed none of whose presses they did.
    const Buttons& reached() const { return reached_; }
    const Buttons& neverReached() const { return never_; }
    // Moves whenever any of the above does.
    std::uint64_t revision() const { return revision_; }

private:
    void changed() { ++revision_; }

    bool watching_ = false;
    GameSideState state_ = GameSideState::Gone;
    std::string node_;
    Buttons seen_; // games see them, as the system says
    ButtonBytes last_{};
    ReportTime latestSent_ = ReportTime::min();
    bool settling_ = false;
    Buttons reached_;
    Buttons never_;
    // Per button: a press games have not received yet, since when, and how
    // many events had come when it was sent.
    Buttons pending_;
    std::array<ReportTime, kTestedButtons> pendingSince_{};
    std::array<std::uint64_t, kTestedButtons> deliveredBefore_{};
    std::uint64_t delivered_ = 0;
    // The first presses of seen buttons since the last event received.
    std::vector<ReportTime> missed_;
    bool held_ = false;
    // Another program can take the device from this reader.
    bool grabbable_ = true;
    std::uint64_t revision_ = 0;
};

// The measured sentences join what the system tells: what games received
// comes first, and the lamps of buttons never received are marked.
void addReceived(GameSight& sight, const GamesReceived& received);

} // namespace kestro
