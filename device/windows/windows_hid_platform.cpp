#include "windows/windows_hid_platform.h"

#include "windows/windows_open_handle.h"

#include "hid_log.h"
#include "windows/joystick_name.h"
#include "windows/overlapped_port.h"
#include "windows/short_replies.h"
#include "windows/win32_hid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace kestro {

using windows_hid::logError;
using windows_hid::logShortExchange;

namespace {

// A detail record larger than this is no path the system would give.
constexpr DWORD kMaxDetailSize = 64 * 1024;
// The most input reports the HID class driver keeps per handle (Windows XP
// and later); half a second at 1 kHz.
constexpr ULONG kInputBuffers = 512;

SECURITY_ATTRIBUTES toWin32(const SecurityAttributes& security) {
    SECURITY_ATTRIBUTES attributes{};
    // The record's size is the platform's own: 12 bytes on a 32-bit system,
    // 24 here.
    attributes.nLength = sizeof attributes;
    attributes.lpSecurityDescriptor = security.lpSecurityDescriptor;
    attributes.bInheritHandle = security.bInheritHandle != 0 ? TRUE : FALSE;
    return attributes;
}

class SetupDiSet final : public HidDeviceSet {
public:
    SetupDiSet(HDEVINFO set, const GUID& hidGuid) : set_(set), hidGuid_(hidGuid) {}
    ~SetupDiSet() override { ::SetupDiDestroyDeviceInfoList(set_); }
    SetupDiSet(const SetupDiSet&) = delete;
    SetupDiSet& operator=(const SetupDiSet&) = delete;

    bool interfaceAt(std::uint32_t index, std::string& path) override {
        SP_DEVICE_INTERFACE_DATA data{};
        data.cbSize = sizeof data;
        if (!::SetupDiEnumDeviceInterfaces(set_, nullptr, &hidGuid_, index, &data))
            return false;
        path = detailPath(data);
        return true;
    }

private:
    // The interface's path; empty when the system would not say, which the
    // open that follows turns into a skipped interface.
    std::string detailPath(SP_DEVICE_INTERFACE_DATA& data) {
        DWORD required = 0;
        ::SetupDiGetDeviceInterfaceDetailA(set_, &data, nullptr, 0, &required, nullptr);
        constexpr DWORD pathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
        if (required <= pathOffset || required > kMaxDetailSize)
            return {};
        // One zero byte more than asked for, so the path ends inside the
        // buffer whatever the system wrote.
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(required) + 1, 0);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(buffer.data());
        // The record's own size, not the buffer's: 5 on a 32-bit system, 8 here.
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
        if (!::SetupDiGetDeviceInterfaceDetailA(set_, &data, detail, required, nullptr, nullptr))
            return {};
        const char* text = reinterpret_cast<const char*>(buffer.data() + pathOffset);
        return std::string(text, ::strnlen(text, buffer.size() - pathOffset));
    }

    HDEVINFO set_;
    GUID hidGuid_;
};

} // namespace

WindowsHidPlatform::WindowsHidPlatform() = default;

WindowsHidPlatform::~WindowsHidPlatform() {
    for (auto& [handle, open] : handles_) {
        if (open->channel)
            open->channel->shutdown();
        ::CloseHandle(open->file);
    }
}

WindowsHidPlatform::OpenHandle* WindowsHidPlatform::find(HidHandle handle) {
    const auto it = handles_.find(handle);
    return it == handles_.end() ? nullptr : it->second.get();
}

std::unique_ptr<HidDeviceSet> WindowsHidPlatform::presentInterfaces() {
    GUID hidGuid{};
    ::HidD_GetHidGuid(&hidGuid);
    const HDEVINFO set =
        ::SetupDiGetClassDevsA(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) {
        logError("SetupDiGetClassDevsA");
        return nullptr;
    }
    auto present = std::make_unique<SetupDiSet>(set, hidGuid);
    forgetGoneSilentDevices(*present);
    return present;
}

HidHandle WindowsHidPlatform::open(const std::string& path, OpenMode mode,
                                   const SecurityAttributes& security) {
    SECURITY_ATTRIBUTES attributes = toWin32(security);
    const DWORD flags = mode == OpenMode::Overlapped ? FILE_FLAG_OVERLAPPED : 0;
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                                      OPEN_EXISTING, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        logError("CreateFileA " + path);
        return kNoHandle;
    }
    // The driver queues 32 reports per handle unless told otherwise, and drops
    // the oldest beyond them: as many as it allows, for a read handle.
    if (mode == OpenMode::Overlapped && !::HidD_SetNumInputBuffers(file, kInputBuffers))
        logError("HidD_SetNumInputBuffers " + std::to_string(kInputBuffers));
    auto open = std::make_unique<OpenHandle>();
    open->file = file;
    open->mode = mode;
    open->path = path;
    const auto handle = reinterpret_cast<HidHandle>(file);
    std::lock_guard lock(mutex_);
    handles_[handle] = std::move(open);
    return handle;
}

bool WindowsHidPlatform::close(HidHandle handle) {
    std::unique_ptr<OpenHandle> open;
    {
        std::lock_guard lock(mutex_);
        const auto it = handles_.find(handle);
        if (it == handles_.end())
            return false;
        open = std::move(it->second);
        handles_.erase(it);
    }
    logShortExchange(open->shortReplies);
    // The driver may still write into the read's buffer until the cancel is
    // through; only then may the handle and the buffer go.
    if (open->channel)
        open->channel->shutdown();
    return ::CloseHandle(open->file) != FALSE;
}

WindowsHidPlatform::OpenHandle* WindowsHidPlatform::findWithBuffer(HidHandle handle,
                                                                   const std::uint8_t* buffer,
                                                                   std::uint32_t length) {
    return buffer != nullptr && length != 0 && length <= kMaxReportLength ? find(handle) : nullptr;
}

windows_hid::ReadChannel* WindowsHidPlatform::channelOf(OpenHandle& open, EventHandle event) {
    if (open.channel || open.noReports)
        return open.channel.get();
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    HIDP_CAPS caps{};
    if (!::HidD_GetPreparsedData(open.file, &preparsed))
        return nullptr;
    const bool known = ::HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS;
    ::HidD_FreePreparsedData(preparsed);
    if (!known || caps.InputReportByteLength == 0) {
        open.noReports = known;
        return nullptr;
    }
    open.port =
        std::make_unique<windows_hid::OverlappedPort>(open.file, reinterpret_cast<HANDLE>(event));
    // What the driver keeps is what it drops the oldest beyond.
    ULONG queued = kInputBuffers;
    if (!::HidD_GetNumInputBuffers(open.file, &queued))
        queued = kInputBuffers;
    // A thread of the channel's own takes each report as its read completes.
    open.channel = std::make_unique<windows_hid::ReadChannel>(
        *open.port, caps.InputReportByteLength, open.port->interruptible(), queued);
    if (hidLogEnabled())
        hidLog("read channel: the driver keeps " + std::to_string(queued) + " reports; read " +
               (open.port->interruptible() ? "by a thread of its own" : "at each call"));
    return open.channel.get();
}

ReadResult WindowsHidPlatform::readInputReports(HidHandle handle, std::uint8_t* buffer,
                                                std::uint32_t length, Overlapped& overlapped,
                                                std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    std::lock_guard lock(mutex_);
    OpenHandle* open = find(handle);
    // A read on a synchronous handle would wait for the next report.
    if (open == nullptr || open->mode != OpenMode::Overlapped)
        return {ReadOutcome::Failed, 0};
    windows_hid::ReadChannel* channel = channelOf(*open, overlapped.hEvent);
    if (channel == nullptr)
        return {ReadOutcome::Failed, 0};
    return channel->read(buffer, length, arrivals);
}

EventHandle WindowsHidPlatform::createEvent(const SecurityAttributes& security, bool manualReset,
                                            bool initialState) {
    SECURITY_ATTRIBUTES attributes = toWin32(security);
    const HANDLE event = ::CreateEventA(&attributes, manualReset ? TRUE : FALSE,
                                        initialState ? TRUE : FALSE, nullptr);
    if (event == nullptr) {
        logError("CreateEventA");
        return 0;
    }
    return reinterpret_cast<EventHandle>(event);
}

} // namespace kestro
