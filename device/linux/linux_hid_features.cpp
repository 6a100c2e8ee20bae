// Feature reports: every setting and reply goes this way. A board that let a
// request run into the kernel's timeout is asked nothing more until it is
// plugged in again or answers.
#include "hidraw_ioctl.h"
#include "linux_hid_platform.h"

#include "udev_walk.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <linux/hidraw.h>

namespace kestro {

using namespace linux_hid;

namespace {

// The feature ioctls carry the length in their 14-bit size field: 16384
// would wrap to a request for nothing.
constexpr std::uint32_t kMaxFeatureLength = (1u << _IOC_SIZEBITS) - 1;
// No board takes a second to refuse a request: one that failed after so
// long ran into the kernel's timeout (5 s for uhid and usbhid).
constexpr std::chrono::milliseconds kGivenUpAfter{1000};

} // namespace

std::optional<std::uint32_t> LinuxHidPlatform::featureIoctl(HidHandle handle, unsigned long request,
                                                            void* buffer, std::uint32_t length) {
    if (buffer == nullptr || length == 0 || length > kMaxFeatureLength)
        return std::nullopt;
    std::lock_guard lock(mutex_);
    OpenInterface* open = find(handle);
    if (open == nullptr || isSilent(*open))
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const int n = retryIoctl(open->fd, request, buffer);
    if (n >= 0) {
        markAnswering(*open);
        return static_cast<std::uint32_t>(n);
    }
    if (errno == ETIMEDOUT || std::chrono::steady_clock::now() - start >= kGivenUpAfter)
        markSilent(*open);
    return std::nullopt;
}

bool LinuxHidPlatform::isSilent(const OpenInterface& open) const {
    return std::any_of(silentNodes_.begin(), silentNodes_.end(), [&](const SilentNode& silent) {
        return silent.node == open.node && silent.identity == open.identity;
    });
}

void LinuxHidPlatform::markSilent(const OpenInterface& open) {
    // Only feature requests: the board's input reports go on arriving, and
    // its lamps keep working while its settings cannot be read.
    if (!isSilent(open))
        silentNodes_.push_back(SilentNode{open.node, open.identity});
}

void LinuxHidPlatform::markAnswering(const OpenInterface& open) {
    std::erase_if(silentNodes_, [&](const SilentNode& silent) {
        return silent.node == open.node && silent.identity == open.identity;
    });
}

void LinuxHidPlatform::forgetGoneSilentNodes() {
    std::lock_guard lock(mutex_);
    // A device that went and came back is a new plug-in and is asked again.
    std::erase_if(silentNodes_, [](const SilentNode& silent) {
        const auto now = identityOf(silent.node);
        return !now || !(*now == silent.identity);
    });
}

bool LinuxHidPlatform::setFeature(HidHandle handle, const std::uint8_t* buffer,
                                  std::uint32_t length) {
    // The ioctl takes a non-const pointer but only reads the report.
    return featureIoctl(handle, HIDIOCSFEATURE(length), const_cast<std::uint8_t*>(buffer), length)
        .has_value();
}

bool LinuxHidPlatform::getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    // The kernel writes at most length bytes, starting with the report ID
    // taken from buffer[0], and counts the ID byte in what it returns; the
    // bytes after a short reply are left from before.
    const auto received = featureIoctl(handle, HIDIOCGFEATURE(length), buffer, length);
    return received && *received == length;
}

} // namespace kestro
