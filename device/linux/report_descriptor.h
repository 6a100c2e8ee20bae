// What the program needs out of a raw HID report descriptor: the report
// lengths, counted the way Windows counts them so that the device link sees
// the same HidCaps on every system, and the buttons of the input report
// that carries them, with the collections hid-input decides their key codes
// by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestro {

struct ReportLengths {
    // Largest report of each type in whole bytes plus the report ID byte;
    // 0 when the descriptor declares no report of that type.
    std::uint16_t input = 0;
    std::uint16_t output = 0;
    std::uint16_t feature = 0;
    // hidraw leaves the ID byte out of reports of a device without IDs.
    bool usesReportIds = false;
};

// Never reads outside [descriptor, descriptor + size). A truncated or
// malformed item ends the walk; what was counted before it stands.
ReportLengths reportLengthsFromDescriptor(const std::uint8_t* descriptor, std::size_t size);

// One short item; long items (none is defined) are stepped over.
struct DescriptorItem {
    std::uint8_t type = 0; // 0 main, 1 global, 2 local
    std::uint8_t tag = 0;
    std::uint32_t value = 0; // the data, little-endian, zero-extended
    std::size_t size = 0;    // data bytes: 0, 1, 2 or 4
};

class DescriptorItems {
public:
    DescriptorItems(const std::uint8_t* descriptor, std::size_t size)
        : descriptor_(descriptor), size_(descriptor ? size : 0) {}
    // False after the last item, or at one that the descriptor cuts short.
    bool next(DescriptorItem& item);

private:
    const std::uint8_t* descriptor_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A Button-page usage in a one-bit field of the input report, and the
// collections around it, as hid-core hands them to hid-input.
struct ButtonUsage {
    std::uint16_t button = 0; // 1 is Button 1
    // Usage (page << 16 | ID) of the innermost application collection, and
    // of the innermost physical one; 0 where there is none.
    std::uint32_t application = 0;
    std::uint32_t physical = 0;
};

// Per data bit of the input report that carries the buttons (the one the
// first Input item with a Button usage belongs to, report ID left out), its
// Button usage, or nothing for a bit that is no button; up to the report's
// last button, at most maxBits. Empty where no input report has a button.
std::vector<std::optional<ButtonUsage>> buttonUsages(const std::uint8_t* descriptor,
                                                     std::size_t size, std::size_t maxBits);

} // namespace kestro
