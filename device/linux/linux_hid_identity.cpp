// What a board says of itself: its IDs and version, its strings (from the
// kernel where it keeps them, otherwise from the USB device) and the report
// lengths learnt when it was opened.
#include "hidraw_ioctl.h"
#include "linux_hid_platform.h"

#include "device_string.h"
#include "evdev_game_side.h"
#include "game_buttons.h"
#include "udev_walk.h"
#include "usb_string.h"

#include <algorithm>
#include <cstring>
#include <linux/hidraw.h>

namespace kestro {

using namespace linux_hid;

namespace {

bool deliver(const std::u16string& text, std::uint8_t* buffer, std::uint32_t length) {
    if (buffer == nullptr || length == 0)
        return false;
    encodeUtf16le(text, buffer, length);
    return true;
}

} // namespace

bool LinuxHidPlatform::getAttributes(HidHandle handle, HidAttributes& attributes) {
    std::lock_guard lock(mutex_);
    OpenInterface* open = find(handle);
    if (open == nullptr)
        return false;
    hidraw_devinfo info{};
    if (retryIoctl(open->fd, HIDIOCGRAWINFO, &info) < 0)
        return false;
    attributes.VendorID = static_cast<std::uint16_t>(info.vendor);
    attributes.ProductID = static_cast<std::uint16_t>(info.product);
    const HidrawDevice device(open->hidraw);
    // uhid and Bluetooth boards: the HID version, where hid-input shows it.
    attributes.VersionNumber =
        (device.onUsb() ? device.usbVersion() : device.inputVersion()).value_or(0);
    return true;
}

bool LinuxHidPlatform::getIndexedString(HidHandle handle, std::uint32_t index, std::uint8_t* buffer,
                                        std::uint32_t length) {
    std::optional<std::string> node;
    {
        std::lock_guard lock(mutex_);
        lastStringFailure_ = {};
        if (index == 0 || index > 255 || buffer == nullptr || length == 0)
            return false;
        const auto device = deviceOfHandle(handle);
        node = device ? device->usbfsNode() : std::nullopt;
    }
    if (!node)
        return false;
    // The transfer runs unlocked: it may take as long as the device lets it.
    const UsbStringResult result = usbStrings_.fetch(*node, static_cast<std::uint8_t>(index));
    if (result.accessDenied) {
        std::lock_guard lock(mutex_);
        lastStringFailure_ = OpenFailure{true, *node};
    }
    return result.text && deliver(*result.text, buffer, length);
}

bool LinuxHidPlatform::getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                             std::uint32_t length) {
    std::optional<std::string> usbfsNode;
    std::uint8_t serialIndex = 0;
    {
        std::lock_guard lock(mutex_);
        OpenInterface* open = find(handle);
        if (open == nullptr)
            return false;
        char uniq[256] = {};
        std::string serial;
        const int n = retryIoctl(open->fd, HIDIOCGRAWUNIQ(sizeof uniq), uniq);
        if (n >= 0) {
            serial.assign(uniq, ::strnlen(uniq, std::min<std::size_t>(
                                                    sizeof uniq, static_cast<std::size_t>(n))));
        } else {
            // Kernels before 5.11 have no HIDIOCGRAWUNIQ.
            serial = HidrawDevice(open->hidraw).hidProperty("HID_UNIQ").value_or("");
        }
        if (!serial.empty())
            return deliver(utf8ToUtf16(serial), buffer, length);
        // Like Windows: a device without a serial number has no serial string.
        const HidrawDevice device(open->hidraw);
        serialIndex = device.usbSerialIndex();
        if (serialIndex == 0)
            return false;
        usbfsNode = device.usbfsNode();
    }
    // The kernel leaves the same trace for an empty serial string and for
    // one the device failed to give: only the device can tell them apart.
    // The transfer runs unlocked, as every string request does.
    const UsbStringResult result =
        usbfsNode ? usbStrings_.fetch(*usbfsNode, serialIndex) : UsbStringResult{};
    if (result.text)
        return deliver(*result.text, buffer, length);
    // Without access to the device node the serial cannot be asked for; the
    // board is listed as the kernel shows it rather than hidden.
    return result.accessDenied && deliver(u"", buffer, length);
}

bool LinuxHidPlatform::deliverUsbString(HidHandle handle, const char* attribute,
                                        std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard lock(mutex_);
    const auto device = deviceOfHandle(handle);
    const auto text = device ? device->usbAttribute(attribute) : std::nullopt;
    return text && deliver(utf8ToUtf16(*text), buffer, length);
}

bool LinuxHidPlatform::getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                             std::uint32_t length) {
    return deliverUsbString(handle, "manufacturer", buffer, length);
}

bool LinuxHidPlatform::getProductString(HidHandle handle, std::uint8_t* buffer,
                                        std::uint32_t length) {
    return deliverUsbString(handle, "product", buffer, length);
}

bool LinuxHidPlatform::getPreparsedData(HidHandle handle, PreparsedData& data) {
    std::lock_guard lock(mutex_);
    OpenInterface* open = find(handle);
    if (open == nullptr || !open->haveLengths)
        return false;
    data = nextPreparsed_++;
    preparsed_.emplace(data, open->lengths);
    return true;
}

bool LinuxHidPlatform::getCaps(PreparsedData data, HidCaps& caps) {
    std::lock_guard lock(mutex_);
    const auto it = preparsed_.find(data);
    if (it == preparsed_.end())
        return false;
    caps.InputReportByteLength = it->second.input;
    caps.OutputReportByteLength = it->second.output;
    caps.FeatureReportByteLength = it->second.feature;
    return true;
}

bool LinuxHidPlatform::freePreparsedData(PreparsedData data) {
    std::lock_guard lock(mutex_);
    return preparsed_.erase(data) == 1;
}

GameView LinuxHidPlatform::gameView(const std::string& path, const HidAttributes& /*attributes*/) {
    // Only sysfs and the event nodes' permissions: the board is not asked.
    const auto hidraw = hidrawNumber(path);
    if (!hidraw)
        return {};
    const HidrawDevice device(*hidraw);
    const auto descriptor = device.reportDescriptor();
    if (!descriptor)
        return {};
    return linuxGameView(reinterpret_cast<const std::uint8_t*>(descriptor->data()),
                         descriptor->size(), device.inputDevices());
}

} // namespace kestro

namespace kestro {

std::unique_ptr<GameSide> LinuxHidPlatform::openGameSide(const std::string& /*path*/,
                                                         const GameView& view) {
    return linux_hid::openEvdevGameSide(view);
}

} // namespace kestro
