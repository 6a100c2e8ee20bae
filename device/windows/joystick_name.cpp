/*
 * Builds the HKEY_CURRENT_USER path where Windows keeps a joystick's OEM name, found by vendor and
 * product ID.
 */
#include "windows/joystick_name.h"

#include <cstdio>

namespace kestro::windows_hid {

std::string joystickNameSubkey(std::uint16_t vendor, std::uint16_t product) {
    char ids[32];
    // %04X pads each ID to four upper-case hex digits, so vendor 0x1a becomes "001A".
    std::snprintf(ids, sizeof ids, "VID_%04X&PID_%04X", vendor, product);
    return std::string("System\\CurrentControlSet\\Control\\MediaProperties\\PrivateProperties\\"
                       "Joystick\\OEM\\") +
           ids;
}

std::string joystickNameKey(std::uint16_t vendor, std::uint16_t product) {
    return "HKEY_CURRENT_USER\\" + joystickNameSubkey(vendor, product);
}

} // namespace kestro::windows_hid
