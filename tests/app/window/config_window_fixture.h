// The configuration window's tests share a board whose stored settings
// differ from every default the refresh selects, and the one request a
// start-up may send.
#pragma once

#include "window_fixture.h"

#include <string>

namespace kestro::test {

inline const Frame kSettingsRequest = frame({0x00, 0xE0, 0x00, 0x05});

using ConfigWindow = WindowTest;

// The readback's own selections of this board all raise change events.
inline sim::Board storedSettingsBoard(std::u16string serial = u"K0001") {
    sim::Board board = sim::saneBoard(std::move(serial));
    auto& s = board.firmware.settings;
    s[32] = 0x08; // Enc1 1:4
    s[34] = 0x04; // Enc2 1:2
    s[36] = 0x00; // Enc3 off
    s[62] = 0x0E; // Enc16 1:4
    s[64] = 15;   // 120 ms
    s[77] = 0x01; // rotary pulses on
    s[78] = 4;    // starts at 5
    return board;
}

} // namespace kestro::test
