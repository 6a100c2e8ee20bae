// What older games and the Game Controllers panel receive of a board: the
// joystick interface of winmm, which knows a board only by its vendor and
// product ID, hands 32 buttons and is polled, so a press that begins and
// ends between two looks is not seen.
#pragma once

#include "game_side.h"

#include <cstdint>
#include <memory>

namespace kestro::windows_hid {

// The joystick with these IDs; a reader that says Unlisted when there is
// none, and Ambiguous when several boards have them.
std::unique_ptr<GameSide> openJoystickGameSide(std::uint16_t vendor, std::uint16_t product);

} // namespace kestro::windows_hid
