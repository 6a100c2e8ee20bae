/*
 * Parsing for the values sysfs gives about a hidraw node and its USB device: a node path turned
 * into its number, a HID_ID split into bus, vendor and product, a hex attribute, the serial index
 * in a device descriptor, and a binary attribute read whole. Every numeric parse goes through
 * parseNumber, which accepts a field only if all of it is digits in the base and the value is at
 * most a given bound.
 */
#include "sysfs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace kestro::linux_hid {

namespace {

// The descriptors of a USB device with a few interfaces fit many times over.
constexpr std::size_t kMaxAttribute = 4096;

// Empty text, trailing characters, a sign, a "0x" prefix or overflow all give nothing. For
// example, "1a" in base 16 gives 26, and "1a\n" gives nothing unless it is trimmed first.
std::optional<unsigned> parseNumber(std::string_view text, int base, unsigned max) {
    if (text.empty())
        return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

// Strips only trailing newlines and spaces, so " 0110" still fails to parse while "0110\n" parses
// as 0x110.
std::string_view trimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

// "/dev/hidraw" alone, "/dev/hidraw07" and "/dev/hidraw1234567" all give nothing. The six-digit
// limit matches the 999999 bound passed below.
std::optional<unsigned> hidrawNumber(std::string_view nodePath) {
    constexpr std::string_view kPrefix = "/dev/hidraw";
    if (nodePath.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    const std::string_view digits = nodePath.substr(kPrefix.size());
    // No sign, no leading zeros: one spelling per node.
    if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return parseNumber(digits, 10, 999999);
}

// For "0003:046D:C52B", first is 4 and second is 9. A missing second colon gives nothing, and a
// third colon leaves non-digits in the product field, which then fails. Leading zeros are
// accepted, so a field padded to eight digits still parses if its value fits 16 bits.
std::optional<HidId> parseHidId(std::string_view text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto bus = parseNumber(text.substr(0, first), 16, 0xFFFF);
    const auto vendor = parseNumber(text.substr(first + 1, second - first - 1), 16, 0xFFFF);
    const auto product = parseNumber(text.substr(second + 1), 16, 0xFFFF);
    if (!bus || !vendor || !product)
        return std::nullopt;
    return HidId{*bus, static_cast<std::uint16_t>(*vendor), static_cast<std::uint16_t>(*product)};
}

bool hidIdOnUsb(std::string_view value) {
    // Matches the kernel's BUS_USB bus type. An unparsable HID_ID counts as not USB.
    constexpr std::uint32_t kBusUsb = 0x0003;
    const auto id = parseHidId(value);
    return id && id->bus == kBusUsb;
}

std::optional<std::uint16_t> parseHex16(std::string_view text) {
    const auto value = parseNumber(trimLine(text), 16, 0xFFFF);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

// A USB device descriptor is 18 bytes, with bLength 18 at byte 0, bDescriptorType 1 at byte 1 and
// iSerialNumber at byte 16. Bytes after the first 18 are ignored.
std::optional<std::uint8_t> serialNumberIndex(std::string_view descriptors) {
    constexpr std::size_t kDeviceDescriptorLength = 18;
    constexpr std::uint8_t kDeviceDescriptorType = 1;
    constexpr std::size_t kSerialIndexAt = 16;
    if (descriptors.size() < kDeviceDescriptorLength ||
        static_cast<std::uint8_t>(descriptors[0]) != kDeviceDescriptorLength ||
        static_cast<std::uint8_t>(descriptors[1]) != kDeviceDescriptorType)
        return std::nullopt;
    return static_cast<std::uint8_t>(descriptors[kSerialIndexAt]);
}

// An attribute longer than kMaxAttribute comes back cut to its first 4096 bytes. An empty file
// gives an empty string, not nothing. A read error gives nothing even after some bytes were read,
// and EINTR restarts the read.
std::optional<std::string> readBinaryAttribute(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text(kMaxAttribute, '\0');
    std::size_t used = 0;
    bool failed = false;
    while (used < text.size()) {
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    text.resize(used);
    return text;
}

} // namespace kestro::linux_hid
