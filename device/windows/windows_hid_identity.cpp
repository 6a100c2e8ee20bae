// What a board says of itself: its IDs and version and its strings, as the
// driver passes them, the report lengths of its preparsed data, and what the
// system keeps of it for games.
#include "windows/windows_open_handle.h"

#include "windows/directinput_game_side.h"
#include "windows/joystick_game_side.h"
#include "windows/joystick_name.h"
#include "windows/win32_hid.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <string>

namespace kestro {

namespace {

std::string utf8(const wchar_t* text, std::size_t length) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                            nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    if (bytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), bytes,
                              nullptr, nullptr);
    return out;
}

// A text value of a key under HKEY_CURRENT_USER; empty when there is none.
std::string userRegistryText(const std::string& subkey, const char* name) {
    // Names of a few dozen characters: anything past this is no name.
    std::array<wchar_t, 512> text{};
    DWORD bytes = sizeof text - sizeof(wchar_t);
    const std::wstring key(subkey.begin(), subkey.end());
    const std::wstring value(name, name + std::strlen(name));
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr,
                       text.data(), &bytes) != ERROR_SUCCESS)
        return {};
    return utf8(text.data(), ::wcsnlen(text.data(), bytes / sizeof(wchar_t)));
}

// The product string the HID stack holds, through a handle that may not read
// or write: the board's traffic is left alone.
std::string hidProductString(const std::string& path) {
    const HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    // USB strings hold at most 126 characters.
    std::array<wchar_t, 128> text{};
    const bool got = ::HidD_GetProductString(file, text.data(), sizeof text - sizeof(wchar_t));
    ::CloseHandle(file);
    return got ? utf8(text.data(), ::wcsnlen(text.data(), text.size())) : std::string();
}

} // namespace

bool WindowsHidPlatform::getAttributes(HidHandle handle, HidAttributes& attributes) {
    std::lock_guard lock(mutex_);
    OpenHandle* open = find(handle);
    if (open == nullptr)
        return false;
    HIDD_ATTRIBUTES record{};
    record.Size = sizeof record;
    if (!::HidD_GetAttributes(open->file, &record))
        return false;
    attributes.Size = record.Size;
    attributes.VendorID = record.VendorID;
    attributes.ProductID = record.ProductID;
    attributes.VersionNumber = record.VersionNumber;
    return true;
}

// The driver's strings are passed through as they come: UTF-16LE, at most
// length bytes, zero-terminated when shorter.
bool WindowsHidPlatform::getIndexedString(HidHandle handle, std::uint32_t index,
                                          std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard lock(mutex_);
    const OpenHandle* open = findWithBuffer(handle, buffer, length);
    return open != nullptr && ::HidD_GetIndexedString(open->file, index, buffer, length);
}

bool WindowsHidPlatform::getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                               std::uint32_t length) {
    std::lock_guard lock(mutex_);
    const OpenHandle* open = findWithBuffer(handle, buffer, length);
    return open != nullptr && ::HidD_GetSerialNumberString(open->file, buffer, length);
}

bool WindowsHidPlatform::getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                               std::uint32_t length) {
    std::lock_guard lock(mutex_);
    const OpenHandle* open = findWithBuffer(handle, buffer, length);
    return open != nullptr && ::HidD_GetManufacturerString(open->file, buffer, length);
}

bool WindowsHidPlatform::getProductString(HidHandle handle, std::uint8_t* buffer,
                                          std::uint32_t length) {
    std::lock_guard lock(mutex_);
    const OpenHandle* open = findWithBuffer(handle, buffer, length);
    return open != nullptr && ::HidD_GetProductString(open->file, buffer, length);
}

bool WindowsHidPlatform::getPreparsedData(HidHandle handle, PreparsedData& data) {
    std::lock_guard lock(mutex_);
    OpenHandle* open = find(handle);
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (open == nullptr || !::HidD_GetPreparsedData(open->file, &preparsed))
        return false;
    data = reinterpret_cast<PreparsedData>(preparsed);
    preparsed_.insert(data);
    return true;
}

bool WindowsHidPlatform::getCaps(PreparsedData data, HidCaps& caps) {
    std::lock_guard lock(mutex_);
    // hid.dll trusts the pointer it is given; only ones it handed out go back.
    if (preparsed_.count(data) == 0)
        return false;
    HIDP_CAPS record{};
    if (::HidP_GetCaps(reinterpret_cast<PHIDP_PREPARSED_DATA>(data), &record) !=
        HIDP_STATUS_SUCCESS)
        return false;
    caps.InputReportByteLength = record.InputReportByteLength;
    caps.OutputReportByteLength = record.OutputReportByteLength;
    caps.FeatureReportByteLength = record.FeatureReportByteLength;
    return true;
}

bool WindowsHidPlatform::freePreparsedData(PreparsedData data) {
    std::lock_guard lock(mutex_);
    if (preparsed_.erase(data) == 0)
        return false;
    return ::HidD_FreePreparsedData(reinterpret_cast<PHIDP_PREPARSED_DATA>(data));
}

GameView WindowsHidPlatform::gameView(const std::string& path, const HidAttributes& attributes) {
    GameView view;
    view.system = GameView::System::Windows;
    const std::string subkey =
        windows_hid::joystickNameSubkey(attributes.VendorID, attributes.ProductID);
    view.keptName = userRegistryText(subkey, windows_hid::kJoystickNameValue);
    view.keptNameKey = windows_hid::joystickNameKey(attributes.VendorID, attributes.ProductID);
    view.productName = hidProductString(path);
    view.vendorId = attributes.VendorID;
    view.productId = attributes.ProductID;
    return view;
}

std::unique_ptr<GameSide> WindowsHidPlatform::openGameSide(const std::string& path,
                                                           const GameView& /*view*/) {
    return windows_hid::openDirectInputGameSide(path);
}

std::unique_ptr<GameSide> WindowsHidPlatform::openPolledGameSide(const std::string& /*path*/,
                                                                 const GameView& view) {
    return windows_hid::openJoystickGameSide(view.vendorId, view.productId);
}

} // namespace kestro
