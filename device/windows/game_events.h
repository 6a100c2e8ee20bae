// What Windows hands games of a board, turned into GameEvents: button
// offsets and tick stamps of DirectInput, and the button masks the joystick
// interface polls. Built on every system, so that these rules are tested
// where the build runs too.
#pragma once

#include "game_side.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestro::windows_hid {

// DirectInput's extended joystick state hands games 128 buttons; the
// joystick interface of the control panel and older games 32.
inline constexpr int kDirectInputButtons = 128;
inline constexpr int kJoystickButtons = 32;
// Where the 128 button bytes start in DIJOYSTATE2: after 6 axes, 2 sliders
// and 4 point-of-view hats, each a 4-byte field.
inline constexpr std::uint32_t kFirstButtonOffset = 48;

// The button (1 … 128) a buffered event's offset names; 0 for an axis, a
// hat, or anything past the buttons.
int buttonOfOffset(std::uint32_t offset);

// When an event stamped `tick` (GetTickCount, in ms) happened, seen from
// `nowTick` read at `now`: the tick counter wraps after 49.7 days, so a
// stamp more than half of that before nowTick is taken for one after it,
// and an event is never put after now.
ReportTime timeOfTick(std::uint32_t tick, std::uint32_t nowTick, ReportTime now);

using DirectInputButtons = std::bitset<kDirectInputButtons>;

// The buttons held in DirectInput's button bytes (high bit set while held).
DirectInputButtons heldButtons(const std::uint8_t* states, std::size_t count);

// Each button whose state differs between two sets, button 1 first, as an
// event stamped at the look that saw it.
template <std::size_t N>
void changes(const std::bitset<N>& before, const std::bitset<N>& after, ReportTime at,
             std::vector<GameEvent>& events) {
    for (std::size_t b = 0; b < N; ++b)
        if (before[b] != after[b])
            events.push_back({static_cast<int>(b) + 1, after[b], at});
}

// The same between two polled masks of the joystick interface, button 1
// being bit 0.
inline void maskChanges(std::uint32_t before, std::uint32_t after, ReportTime at,
                        std::vector<GameEvent>& events) {
    changes(std::bitset<kJoystickButtons>(before), std::bitset<kJoystickButtons>(after), at,
            events);
}

} // namespace kestro::windows_hid
