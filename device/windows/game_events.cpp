/*
 * Turns DirectInput's raw event data into buttons and times: an offset becomes a button number
 * from 1, a millisecond tick stamp becomes a time counted back from a known now, and the high bit
 * of each button byte becomes a held flag.
 */
#include "windows/game_events.h"

#include <algorithm>
#include <chrono>

namespace kestro::windows_hid {

int buttonOfOffset(std::uint32_t offset) {
    // Offsets 48 through 175 are buttons, so offset 48 gives button 1 and 175 gives button 128.
    if (offset < kFirstButtonOffset || offset >= kFirstButtonOffset + kDirectInputButtons)
        return 0;
    return static_cast<int>(offset - kFirstButtonOffset) + 1;
}

ReportTime timeOfTick(std::uint32_t tick, std::uint32_t nowTick, ReportTime now) {
    // Unsigned: a counter that wrapped between the two still gives the age.
    const std::uint32_t age = nowTick - tick;
    // An age above half the counter's range is a stamp after nowTick, so it is put at now; for
    // example nowTick 100 and tick 105 give an age of 2^32 − 5.
    if (age > 0x7FFF'FFFFu)
        return now;
    return now - std::chrono::milliseconds(age);
}

DirectInputButtons heldButtons(const std::uint8_t* states, std::size_t count) {
    DirectInputButtons held;
    const std::size_t buttons = std::min<std::size_t>(count, kDirectInputButtons);
    for (std::size_t b = 0; b < buttons; ++b)
        held[b] = (states[b] & 0x80) != 0;
    return held;
}

} // namespace kestro::windows_hid
