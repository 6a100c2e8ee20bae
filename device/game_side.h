// What games are handed of a board: the button events of the input device
// that games read, read beside them and never instead of them. Each backend
// that knows such a device gives a reader of it; it never writes to the
// board, and it never takes the device from anyone.
#pragma once

#include "hid_platform.h"
#include "input_report.h"

#include <vector>

namespace kestro {

// One change of a button as games received it.
struct GameEvent {
    // 1 … 128; kEventsLost where the reader's own queue overflowed: what
    // came before it is unknown (games have queues of their own).
    int button = 0;
    bool down = false;
    ReportTime at{};
};
inline constexpr int kEventsLost = 0;

enum class GameSideState {
    Reading,    // events arrive as games get them
    Unreadable, // the system refused this user the node games read
    Gone,       // the node went: the board was unplugged
    Unlisted,   // the system lists no game device at this board
    Ambiguous,  // the interface knows boards by their IDs alone, and
                // another board has the same
};

// A reader may receive nothing while another program holds the device for
// itself (EVIOCGRAB on Linux): the system tells no other reader so, and the
// only way to ask would be to take the device for a moment, which could
// steal a game's events. Whoever compares the board's presses with what
// arrives here tells it from their absence.
class GameSide {
public:
    virtual ~GameSide() = default;
    // Never blocks: appends the events that arrived since the last call,
    // oldest first, and says whether more can come. The first call gives
    // a press of each button held as the reader came.
    virtual GameSideState take(std::vector<GameEvent>& events) = 0;
    // The node read, for what the user is told.
    virtual const std::string& node() const = 0;
    // The buttons 1 … n this interface hands games at most.
    virtual int buttons() const { return kBoardButtons; }
};

} // namespace kestro
