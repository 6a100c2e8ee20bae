// Which of a board's buttons the kernel passes on to games: the key codes
// hid-input gives Button usages, matched against the codes the board's input
// devices declare in sysfs. The codes a device declares are read, never
// assumed: kernels differ in how many they give.
#pragma once

#include "hid_platform.h"
#include "report_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::linux_hid {

// The key code hid-input gives a Button usage in these collections
// (hidinput_configure_usage in drivers/hid/hid-input.c); a code the device
// cannot carry is left out there, which its capabilities then show.
unsigned hidInputButtonCode(const ButtonUsage& usage);

// An input device's "capabilities/key": hex words of the kernel's unsigned
// long, most significant first, leading zero words left out. Element n tells
// whether code n is declared.
std::vector<bool> keyCodesOf(std::string_view capabilities);

struct InputDevice {
    std::string keyCapabilities; // its capabilities/key as sysfs gives it
    std::string eventNode;       // "/dev/input/eventN", empty when none
    bool eventNodeReadable = false;
};

// What games see of a board with this report descriptor, of whose HID
// device the kernel made these input devices.
GameView linuxGameView(const std::uint8_t* descriptor, std::size_t size,
                       const std::vector<InputDevice>& inputs);

} // namespace kestro::linux_hid
