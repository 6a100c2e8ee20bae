// What games receive of a board on Windows, read through DirectInput as
// games read it: buffered, stamped, all 128 buttons. It only reads: no
// output or feature report, no effect, and never the device for itself.
#pragma once

#include "game_side.h"

#include <memory>
#include <string>

namespace kestro::windows_hid {

// The game controller DirectInput lists at the HID interface path; a
// reader that says Unlisted when it lists none there, null when DirectInput
// would not set the device up for reading.
std::unique_ptr<GameSide> openDirectInputGameSide(const std::string& path);

} // namespace kestro::windows_hid
