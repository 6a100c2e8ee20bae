#include "windows/directinput_game_side.h"

#include "windows/game_events.h"
#include "windows/hidden_window.h"

#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0800
#endif
#include <dinput.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace kestro::windows_hid {

namespace {

static_assert(offsetof(DIJOYSTATE2, rgbButtons) == kFirstButtonOffset);

// Events DirectInput keeps for this reader between two looks: at a 1 kHz
// stream that changes every report, a second's worth.
constexpr DWORD kBufferedEvents = 1024;
constexpr DWORD kEventsPerRead = 128;
constexpr int kMaxReads = 16;

template <typename T> void release(T*& object) {
    if (object != nullptr)
        object->Release();
    object = nullptr;
}

std::wstring wide(const std::string& text) {
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(),
                              length);
    return out;
}

// The game controllers DirectInput lists at one interface path: the same
// board may show once only, but a second is never guessed between.
struct Search {
    IDirectInput8W* input = nullptr;
    std::wstring path;
    IDirectInputDevice8W* found = nullptr;
    GUID instance{};
    int matches = 0;
};

bool pathOf(IDirectInputDevice8W* device, std::wstring& path) {
    DIPROPGUIDANDPATH property{};
    property.diph.dwSize = sizeof property;
    property.diph.dwHeaderSize = sizeof property.diph;
    property.diph.dwHow = DIPH_DEVICE;
    if (FAILED(device->GetProperty(DIPROP_GUIDANDPATH, &property.diph)))
        return false;
    path.assign(property.wszPath, ::wcsnlen(property.wszPath, MAX_PATH));
    return true;
}

BOOL CALLBACK visit(LPCDIDEVICEINSTANCEW instance, LPVOID context) {
    auto& search = *static_cast<Search*>(context);
    IDirectInputDevice8W* device = nullptr;
    if (FAILED(search.input->CreateDevice(instance->guidInstance, &device, nullptr)))
        return DIENUM_CONTINUE;
    std::wstring path;
    const bool same =
        pathOf(device, path) &&
        ::CompareStringOrdinal(path.c_str(), static_cast<int>(path.size()), search.path.c_str(),
                               static_cast<int>(search.path.size()), TRUE) == CSTR_EQUAL;
    if (same && ++search.matches == 1) {
        search.found = device;
        search.instance = instance->guidInstance;
        return DIENUM_CONTINUE;
    }
    device->Release();
    return DIENUM_CONTINUE;
}

bool setBufferSize(IDirectInputDevice8W* device) {
    DIPROPDWORD property{};
    property.diph.dwSize = sizeof property;
    property.diph.dwHeaderSize = sizeof property.diph;
    property.diph.dwHow = DIPH_DEVICE;
    property.dwData = kBufferedEvents;
    return SUCCEEDED(device->SetProperty(DIPROP_BUFFERSIZE, &property.diph));
}

class DirectInputGameSide final : public GameSide {
public:
    explicit DirectInputGameSide(GameSideState state) : state_(state) {}
    DirectInputGameSide(IDirectInput8W* input, IDirectInputDevice8W* device, GUID instance)
        : input_(input), device_(device), instance_(instance) {}
    ~DirectInputGameSide() override {
        if (device_ != nullptr)
            device_->Unacquire();
        release(device_);
        release(input_);
    }
    DirectInputGameSide(const DirectInputGameSide&) = delete;
    DirectInputGameSide& operator=(const DirectInputGameSide&) = delete;

    // The device as a game sets it up, minus what a game may take for
    // itself: background and shared, so that no game loses a press to us.
    bool start(HWND window) {
        DIDEVCAPS caps{};
        caps.dwSize = sizeof caps;
        if (SUCCEEDED(device_->GetCapabilities(&caps)))
            buttons_ = std::min(static_cast<int>(caps.dwButtons), kDirectInputButtons);
        if (FAILED(device_->SetDataFormat(&c_dfDIJoystick2)) ||
            FAILED(device_->SetCooperativeLevel(window, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE)) ||
            !setBufferSize(device_))
            return false;
        device_->Acquire();
        // Wine 8.0 knows the state only from the next report on: what is
        // held then comes as buffered presses instead.
        resync(ReportClock::now(), held_);
        return true;
    }

    GameSideState take(std::vector<GameEvent>& events) override {
        if (state_ != GameSideState::Reading)
            return state_;
        pumpHiddenWindow();
        events.insert(events.end(), held_.begin(), held_.end());
        held_.clear();
        device_->Poll();
        std::array<DIDEVICEOBJECTDATA, kEventsPerRead> batch;
        for (int reads = 0; reads < kMaxReads; ++reads) {
            DWORD count = kEventsPerRead;
            const HRESULT result =
                device_->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), batch.data(), &count, 0);
            const ReportTime now = ReportClock::now();
            if (result == DIERR_INPUTLOST || result == DIERR_NOTACQUIRED) {
                reacquire(now, events);
                break;
            }
            if (FAILED(result)) {
                leaveIfGone();
                break;
            }
            if (result == DI_BUFFEROVERFLOW)
                events.push_back({kEventsLost, false, now});
            takeBatch(batch.data(), std::min<DWORD>(count, kEventsPerRead), now, events);
            if (result == DI_BUFFEROVERFLOW)
                resync(now, events);
            if (count < kEventsPerRead)
                break;
        }
        return state_;
    }

    const std::string& node() const override { return node_; }
    int buttons() const override { return buttons_; }

private:
    void takeBatch(const DIDEVICEOBJECTDATA* batch, DWORD count, ReportTime now,
                   std::vector<GameEvent>& events) {
        // The tick read after the batch: no event is stamped after it.
        const DWORD nowTick = ::GetTickCount();
        for (DWORD i = 0; i < count; ++i) {
            const int button = buttonOfOffset(batch[i].dwOfs);
            if (button == 0)
                continue;
            const bool down = (batch[i].dwData & 0x80) != 0;
            const auto index = static_cast<std::size_t>(button - 1);
            if (down_[index] == down)
                continue;
            down_[index] = down;
            // Stamps of one batch never go back, whatever the tick's grain.
            last_ = std::max(last_, timeOfTick(batch[i].dwTimeStamp, nowTick, now));
            events.push_back({button, down, std::min(last_, now)});
        }
    }

    // Events went by while the device was not ours: what came is unknown,
    // and where the buttons stand is read afresh.
    void reacquire(ReportTime now, std::vector<GameEvent>& events) {
        if (FAILED(device_->Acquire())) {
            leaveIfGone();
            return;
        }
        events.push_back({kEventsLost, false, now});
        resync(now, events);
    }

    void leaveIfGone() {
        if (input_->GetDeviceStatus(instance_) != DI_OK)
            state_ = GameSideState::Gone;
    }

    // Each button whose state differs from what the events told, as an
    // event at `at`.
    void resync(ReportTime at, std::vector<GameEvent>& events) {
        DIJOYSTATE2 state{};
        if (FAILED(device_->GetDeviceState(sizeof state, &state)))
            return;
        const DirectInputButtons now = heldButtons(state.rgbButtons, sizeof state.rgbButtons);
        changes(down_, now, at, events);
        down_ = now;
        last_ = std::max(last_, at);
    }

    IDirectInput8W* input_ = nullptr;
    IDirectInputDevice8W* device_ = nullptr;
    GUID instance_{};
    std::string node_ = "DirectInput";
    GameSideState state_ = GameSideState::Reading;
    int buttons_ = kDirectInputButtons;
    DirectInputButtons down_;
    ReportTime last_ = ReportTime::min();
    std::vector<GameEvent> held_;
};

} // namespace

std::unique_ptr<GameSide> openDirectInputGameSide(const std::string& path) {
    Search search;
    search.path = wide(path);
    if (FAILED(::DirectInput8Create(::GetModuleHandleW(nullptr), DIRECTINPUT_VERSION,
                                    IID_IDirectInput8W, reinterpret_cast<void**>(&search.input),
                                    nullptr)))
        return nullptr;
    search.input->EnumDevices(DI8DEVCLASS_GAMECTRL, visit, &search, DIEDFL_ATTACHEDONLY);
    if (search.matches != 1) {
        release(search.found);
        release(search.input);
        return std::make_unique<DirectInputGameSide>(GameSideState::Unlisted);
    }
    auto side = std::make_unique<DirectInputGameSide>(search.input, search.found, search.instance);
    // A device DirectInput would not set up for us is left unmeasured:
    // games may still see it.
    if (!side->start(hiddenWindow()))
        return nullptr;
    return side;
}

} // namespace kestro::windows_hid
