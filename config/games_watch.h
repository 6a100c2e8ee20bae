// The games' side of the open board, read beside its HID node while the
// test runs: the reader and what it measured, for the window's tick and
// kestroctl monitor alike. Reading it writes nothing to the board.
#pragma once

#include "config/games_received.h"
#include "game_side.h"

#include <memory>
#include <string>
#include <vector>

namespace kestro {

class GamesWatch {
public:
    // Reads what games receive of the board at path, as the system shows
    // it to games; nothing is measured where the system knows no reader.
    // Open it before the reports that follow are read: those the first look
    // comes after may have waited from before the reader came.
    // `view` is the system's answer for the board, asked once by whoever
    // opened it. With `polledToo`, the older interface that games poll is
    // read as well, where the system has one, and measured on its own.
    void open(HidPlatform& platform, const std::string& path, const GameView& view,
              bool polledToo = false);
    void close();
    // The measuring begins again, with the same reader; the buttons held
    // now are no new press.
    void restart();
    bool reading() const { return side_.reader != nullptr; }

    // One report of the board, in order.
    void sent(const ButtonBytes& buttons, ReportTime at) {
        side_.received.sent(buttons, at);
        polled_.received.sent(buttons, at);
    }
    // Takes what arrived on the games' side and judges the presses due by
    // now. Never blocks: one read of a node with nothing queued.
    void look(ReportTime now);

    const GameView& view() const { return view_; }
    const GamesReceived& received() const { return side_.received; }
    // The older interface: not watching where there is none.
    const GamesReceived& polled() const { return polled_.received; }

private:
    struct Side {
        std::unique_ptr<GameSide> reader;
        GamesReceived received;
    };
    void begin(Side& side);
    void look(Side& side, ReportTime now);

    GameView view_;
    Side side_;
    Side polled_;
    std::vector<GameEvent> events_;
};

} // namespace kestro
