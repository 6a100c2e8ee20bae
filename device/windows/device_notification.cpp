#include "device_notification.h"

#include "win32_hid.h"

#include <dbt.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <utility>

namespace kestro {

namespace {

// More arrivals than this between two walks are a flood; the rest are let
// go, and their marks wait for a walk that no longer finds them.
constexpr std::size_t kMaxArrivals = 64;
// No interface path the system gives is this long.
constexpr DWORD kMaxBroadcastSize = 64 * 1024;

// The interface path a DBT_DEVICEARRIVAL names, in the 8-bit code page the
// walk's paths come in; empty when the message holds none. The window is
// Qt's, a Unicode one, so the system sends the wide form.
std::string arrivalPath(const DEV_BROADCAST_HDR& header) {
    constexpr DWORD nameOffset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    if (header.dbch_size <= nameOffset || header.dbch_size > kMaxBroadcastSize)
        return {};
    const auto& broadcast = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W&>(header);
    const std::size_t room = (header.dbch_size - nameOffset) / sizeof(wchar_t);
    const std::size_t length = ::wcsnlen(broadcast.dbcc_name, room);
    if (length == 0)
        return {};
    const int wide = static_cast<int>(length);
    const int bytes =
        ::WideCharToMultiByte(CP_ACP, 0, broadcast.dbcc_name, wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string path(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, broadcast.dbcc_name, wide, path.data(), bytes, nullptr,
                          nullptr);
    return path;
}

} // namespace

std::unique_ptr<DeviceNotification> DeviceNotification::registerWindow(void* window) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    ::HidD_GetHidGuid(&filter.dbcc_classguid);
    HDEVNOTIFY handle = ::RegisterDeviceNotificationW(static_cast<HWND>(window), &filter,
                                                      DEVICE_NOTIFY_WINDOW_HANDLE);
    if (!handle)
        return nullptr;
    return std::unique_ptr<DeviceNotification>(new DeviceNotification(handle));
}

DeviceNotification::~DeviceNotification() {
    ::UnregisterDeviceNotification(static_cast<HDEVNOTIFY>(handle_));
}

bool DeviceNotification::noteMessage(const void* message) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_DEVICECHANGE)
        return false;
    if (msg->wParam != DBT_DEVICEARRIVAL && msg->wParam != DBT_DEVICEREMOVECOMPLETE)
        return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg->lParam);
    if (!header || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return false;
    if (msg->wParam == DBT_DEVICEARRIVAL && arrivals_.size() < kMaxArrivals) {
        std::string path = arrivalPath(*header);
        if (!path.empty() && std::find(arrivals_.begin(), arrivals_.end(), path) == arrivals_.end())
            arrivals_.push_back(std::move(path));
    }
    pending_ = true;
    return true;
}

bool DeviceNotification::takeChanges() {
    const bool changed = pending_;
    pending_ = false;
    return changed;
}

std::vector<std::string> DeviceNotification::takeArrivals() {
    return std::exchange(arrivals_, {});
}

// Windows sends its news to a window, which only the front end has: it
// registers one itself.
std::unique_ptr<HotplugMonitor> makeSystemHotplugMonitor() {
    return nullptr;
}

} // namespace kestro
