#include "linux_hid_platform.h"

#include "hidraw_ioctl.h"

#include "device_string.h"
#include "game_buttons.h"
#include "udev_walk.h"
#include "usb_string.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kestro {

using namespace linux_hid;

namespace {

class HidrawSet final : public HidDeviceSet {
public:
    explicit HidrawSet(std::vector<unsigned> numbers) : numbers_(std::move(numbers)) {}

    bool interfaceAt(std::uint32_t index, std::string& path) override {
        if (index >= numbers_.size())
            return false;
        path = "/dev/hidraw" + std::to_string(numbers_[index]);
        return true;
    }

private:
    std::vector<unsigned> numbers_;
};

std::optional<ReportLengths> readLengths(int fd) {
    int size = 0;
    if (retryIoctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return std::nullopt;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<std::uint32_t>(size);
    if (retryIoctl(fd, HIDIOCGRDESC, &descriptor) < 0)
        return std::nullopt;
    return reportLengthsFromDescriptor(descriptor.value, descriptor.size);
}

} // namespace

LinuxHidPlatform::LinuxHidPlatform(std::uint16_t allowedVendor) : allowedVendor_(allowedVendor) {}

LinuxHidPlatform::~LinuxHidPlatform() {
    for (auto& [handle, open] : interfaces_)
        release(open);
}

bool LinuxHidPlatform::release(OpenInterface& open) {
    // The channel's thread reads the fd until it is joined.
    open.input.reset();
    // Retrying close on EINTR could close a descriptor another thread just got.
    return ::close(open.fd) == 0;
}

LinuxHidPlatform::OpenInterface* LinuxHidPlatform::find(HidHandle handle) {
    const auto it = interfaces_.find(handle);
    return it == interfaces_.end() ? nullptr : &it->second;
}

std::optional<HidrawDevice> LinuxHidPlatform::deviceOfHandle(HidHandle handle) {
    const OpenInterface* open = find(handle);
    if (open == nullptr)
        return std::nullopt;
    return HidrawDevice(open->hidraw);
}

std::unique_ptr<HidDeviceSet> LinuxHidPlatform::presentInterfaces() {
    // Every walk is a chance to forget the boards that have gone.
    usbStrings_.forgetGoneDevices();
    forgetGoneSilentNodes();
    return std::make_unique<HidrawSet>(presentHidrawNumbers());
}

HidHandle LinuxHidPlatform::open(const std::string& path, OpenMode mode,
                                 const SecurityAttributes& /*security*/) {
    std::lock_guard lock(mutex_);
    lastFailure_ = {};
    const auto hidraw = hidrawNumber(path);
    if (!hidraw)
        return kNoHandle;
    // Decided from sysfs before the node is touched: a foreign device's node
    // is never opened, not even for a moment.
    const auto ids = HidrawDevice(*hidraw).ids();
    if (!ids || ids->vendor != allowedVendor_)
        return kNoHandle;

    // Both modes read without blocking: the link polls and must never hang.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            lastFailure_ = OpenFailure{true, path};
        return kNoHandle;
    }
    // The node may have been replaced between the sysfs look and the open.
    hidraw_devinfo info{};
    if (retryIoctl(fd, HIDIOCGRAWINFO, &info) < 0 ||
        static_cast<std::uint16_t>(info.vendor) != allowedVendor_) {
        ::close(fd);
        return kNoHandle;
    }

    OpenInterface open;
    open.fd = fd;
    open.hidraw = *hidraw;
    open.node = path;
    open.identity = identityOfFd(fd).value_or(NodeIdentity{});
    if (const auto lengths = readLengths(fd)) {
        open.haveLengths = true;
        open.lengths = *lengths;
        // Each report takes a slot of the input length, ID byte first. Only
        // the overlapped handle is read for the buttons, so only it needs
        // draining between reads.
        open.input =
            std::make_unique<InputChannel>(fd, std::max<std::uint32_t>(lengths->input, 1),
                                           lengths->usesReportIds, mode == OpenMode::Overlapped);
    }
    const HidHandle handle = nextHandle_++;
    interfaces_.emplace(handle, std::move(open));
    return handle;
}

OpenFailure LinuxHidPlatform::lastOpenFailure() const {
    std::lock_guard lock(mutex_);
    return lastFailure_;
}

OpenFailure LinuxHidPlatform::lastStringFailure() const {
    std::lock_guard lock(mutex_);
    return lastStringFailure_;
}

bool LinuxHidPlatform::peekIds(const std::string& path, std::uint16_t& vendor,
                               std::uint16_t& product) {
    const auto hidraw = hidrawNumber(path);
    if (!hidraw)
        return false;
    const auto ids = HidrawDevice(*hidraw).ids();
    if (!ids)
        return false;
    vendor = ids->vendor;
    product = ids->product;
    return true;
}

bool LinuxHidPlatform::close(HidHandle handle) {
    std::lock_guard lock(mutex_);
    const auto it = interfaces_.find(handle);
    if (it == interfaces_.end())
        return false;
    const bool closed = release(it->second);
    interfaces_.erase(it);
    return closed;
}

ReadResult LinuxHidPlatform::readInputReports(HidHandle handle, std::uint8_t* buffer,
                                              std::uint32_t length, Overlapped& /*overlapped*/,
                                              std::vector<ReportTime>* arrivals) {
    std::lock_guard lock(mutex_);
    OpenInterface* open = find(handle);
    if (open == nullptr || !open->input) {
        if (arrivals)
            arrivals->clear();
        return {ReadOutcome::Failed, 0};
    }
    return open->input->read(buffer, length, arrivals);
}

EventHandle LinuxHidPlatform::createEvent(const SecurityAttributes& /*security*/,
                                          bool /*manualReset*/, bool /*initialState*/) {
    // hidraw needs no event object; a distinct nonzero token keeps the link's
    // "one event per run" bookkeeping honest.
    std::lock_guard lock(mutex_);
    return nextEvent_++;
}

} // namespace kestro
