#include "windows/game_events.h"

#include <algorithm>
#include <chrono>

namespace kestro::windows_hid {

int buttonOfOffset(std::uint32_t offset) {
    if (offset < kFirstButtonOffset || offset >= kFirstButtonOffset + kDirectInputButtons)
        return 0;
    return static_cast<int>(offset - kFirstButtonOffset) + 1;
}

ReportTime timeOfTick(std::uint32_t tick, std::uint32_t nowTick, ReportTime now) {
    // Unsigned: a counter that wrapped between the two still gives the age.
    const std::uint32_t age = nowTick - tick;
    if (age > 0x7FFF'FFFFu)
        return now;
    return now - std::chrono::milliseconds(age);
}

void heldButtons(const std::uint8_t* states, std::size_t count, ReportTime at,
                 std::vector<GameEvent>& events) {
    const std::size_t buttons = std::min<std::size_t>(count, kDirectInputButtons);
    for (std::size_t b = 0; b < buttons; ++b)
        if (states[b] & 0x80)
            events.push_back({static_cast<int>(b) + 1, true, at});
}

void maskChanges(std::uint32_t before, std::uint32_t after, ReportTime at,
                 std::vector<GameEvent>& events) {
    const std::uint32_t changed = before ^ after;
    for (int b = 0; b < kJoystickButtons; ++b) {
        const std::uint32_t bit = 1u << b;
        if (changed & bit)
            events.push_back({b + 1, (after & bit) != 0, at});
    }
}

} // namespace kestro::windows_hid
