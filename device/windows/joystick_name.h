// Where Windows keeps the name it first saw for a joystick's vendor and
// product ID: games and the Game Controllers panel show that name, not the
// board's own, until the key is deleted. Built on every system, so that the
// simulated boards can name the key too.
#pragma once

#include <cstdint>
#include <string>

namespace kestro::windows_hid {

inline constexpr const char* kJoystickNameValue = "OEMName";

// "System\CurrentControlSet\...\OEM\VID_3A4F&PID_1140", under
// HKEY_CURRENT_USER, with the IDs in upper-case hex as Windows writes them.
std::string joystickNameSubkey(std::uint16_t vendor, std::uint16_t product);
// The same key as a user types it into regedit or reg.exe.
std::string joystickNameKey(std::uint16_t vendor, std::uint16_t product);

} // namespace kestro::windows_hid
