// Feature reports: every setting and reply goes this way. A board that let a
// request run into the driver's timeout is asked nothing more until it goes
// and comes back.
#include "windows/windows_open_handle.h"

#include "windows/win32_hid.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace kestro {

using windows_hid::logError;
using windows_hid::logShortExchange;

namespace {

// No board takes a second to refuse a request: one that failed after so
// long ran into the driver's own timeout.
constexpr DWORD kGivenUpAfterMs = 1000;

} // namespace

void WindowsHidPlatform::forgetGoneSilentDevices(HidDeviceSet& present) {
    std::lock_guard lock(mutex_);
    if (silentPaths_.empty())
        return;
    // A device that went and came back is a new plug-in and is asked again.
    std::set<std::string> listed;
    std::string path;
    for (std::uint32_t index = 0; present.interfaceAt(index, path); ++index)
        listed.insert(path);
    silentPaths_.keepListed(listed);
}

void WindowsHidPlatform::interfaceArrived(const std::string& path) {
    std::lock_guard lock(mutex_);
    silentPaths_.forget(path);
}

template <typename Request>
bool WindowsHidPlatform::featureRequest(const OpenHandle& open, Request request) {
    // The driver gives up on a board that never answers only after its own
    // timeout: asking it again would hold the window as long once more.
    if (silentPaths_.contains(open.path))
        return false;
    const ULONGLONG start = ::GetTickCount64();
    if (request()) {
        silentPaths_.forget(open.path);
        return true;
    }
    if (::GetTickCount64() - start >= kGivenUpAfterMs) {
        if (hidLogEnabled())
            hidLog("feature request on " + open.path + " gave up after " +
                   std::to_string(::GetTickCount64() - start) +
                   " ms: not asked again until the device goes");
        silentPaths_.mark(open.path);
    }
    return false;
}

bool WindowsHidPlatform::setFeature(HidHandle handle, const std::uint8_t* buffer,
                                    std::uint32_t length) {
    std::lock_guard lock(mutex_);
    OpenHandle* open = findWithBuffer(handle, buffer, length);
    if (open == nullptr)
        return false;
    logShortExchange(open->shortReplies);
    // hid.dll takes a writable buffer; the caller's report stays untouched.
    std::vector<std::uint8_t> report(buffer, buffer + length);
    if (!featureRequest(*open,
                        [&] { return ::HidD_SetFeature(open->file, report.data(), length); })) {
        logError("HidD_SetFeature");
        return false;
    }
    return true;
}

bool WindowsHidPlatform::control(OpenHandle& open, unsigned long code, std::uint8_t* buffer,
                                 std::uint32_t length, unsigned long& count) {
    DWORD returned = 0;
    if (open.mode == OpenMode::Synchronous) {
        const BOOL ok =
            ::DeviceIoControl(open.file, code, buffer, length, buffer, length, &returned, nullptr);
        count = returned;
        return ok != FALSE;
    }
    // An overlapped handle wants a record of its own; this request waits.
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (overlapped.hEvent == nullptr)
        return false;
    BOOL ok =
        ::DeviceIoControl(open.file, code, buffer, length, buffer, length, &returned, &overlapped);
    if (!ok && ::GetLastError() == ERROR_IO_PENDING)
        ok = ::GetOverlappedResult(open.file, &overlapped, &returned, TRUE);
    ::CloseHandle(overlapped.hEvent);
    count = returned;
    return ok != FALSE;
}

bool WindowsHidPlatform::getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard lock(mutex_);
    OpenHandle* open = findWithBuffer(handle, buffer, length);
    if (open == nullptr)
        return false;
    // The driver leaves what a short reply does not cover as it was; cleared,
    // it can never show an earlier reply's bytes as this one's.
    const std::uint8_t reportId = buffer[0];
    std::memset(buffer + 1, 0, length - 1);
    unsigned long count = 0;
    if (!featureRequest(
            *open, [&] { return control(*open, IOCTL_HID_GET_FEATURE, buffer, length, count); })) {
        logError("IOCTL_HID_GET_FEATURE");
        return false;
    }
    // The count is what the board sent. For a board without report IDs
    // Windows leaves out the ID byte it put in front, Wine counts it: either
    // way, less than the rest of the report is a short reply.
    const std::uint32_t whole = reportId == 0 ? length - 1 : length;
    open->shortReplies.replied(count, length, count >= whole);
    if (count < whole) {
        if (hidLogEnabled())
            hidLog("get feature: short reply of " + std::to_string(count) + " of " +
                   std::to_string(length) + " bytes");
        return false;
    }
    return true;
}

} // namespace kestro
