// What games receive of a board on Linux: the key events of the input
// device the kernel made of it, read from its event node as any game reads
// them.
#pragma once

#include "game_side.h"

#include <memory>

namespace kestro::linux_hid {

// Opens view.eventNode read-only and without blocking; a reader that says
// Unreadable or Gone when the node cannot be opened, null when the view
// names none. The device is never grabbed: games keep every event.
std::unique_ptr<GameSide> openEvdevGameSide(const GameView& view);

} // namespace kestro::linux_hid
