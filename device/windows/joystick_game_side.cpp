/*
 * Finds the winmm joystick that has the given vendor and product IDs and reads its buttons by
 * polling. Each take compares the current button mask with the one from the last look and turns
 * the differences into events. openJoystickGameSide checks every joystick slot; if none or several
 * match, the reader it returns stays Unlisted or Ambiguous and never polls. A failed poll leaves
 * the reader Gone for good.
 */
#include "windows/joystick_game_side.h"

#include "windows/game_events.h"
#include "windows/win32_hid.h"

#include <mmsystem.h>

#include <algorithm>
#include <vector>

namespace kestro::windows_hid {

namespace {

// Writes buttons only when the poll succeeds; on false it leaves buttons untouched.
bool buttonsOf(UINT id, std::uint32_t& buttons) {
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNBUTTONS;
    if (::joyGetPosEx(id, &info) != JOYERR_NOERROR)
        return false;
    buttons = info.dwButtons;
    return true;
}

class JoystickGameSide final : public GameSide {
public:
    // Has no joystick ID, so take only ever returns this state.
    explicit JoystickGameSide(GameSideState state) : state_(state) {}
    // Slot IDs start at 0, but the name counts from 1: ID 0 gives "joystick 1". A button count
    // above kJoystickButtons is cut down to it.
    JoystickGameSide(UINT id, int buttons)
        : node_("joystick " + std::to_string(id + 1)), id_(id),
          buttons_(std::clamp(buttons, 0, kJoystickButtons)) {}

    // Any state other than Reading is final, because nothing here sets state_ back.
    GameSideState take(std::vector<GameEvent>& events) override {
        if (state_ != GameSideState::Reading)
            return state_;
        std::uint32_t now = 0;
        if (!buttonsOf(id_, now)) {
            state_ = GameSideState::Gone;
            return state_;
        }
        // The first look starts from nothing held, so that what is held
        // comes as presses.
        maskChanges(last_, now, ReportClock::now(), events);
        last_ = now;
        return state_;
    }

    const std::string& node() const override { return node_; }
    int buttons() const override { return buttons_; }

private:
    std::string node_;
    UINT id_ = 0;
    int buttons_ = kJoystickButtons;
    GameSideState state_ = GameSideState::Reading;
    std::uint32_t last_ = 0;
};

} // namespace

std::unique_ptr<GameSide> openJoystickGameSide(std::uint16_t vendor, std::uint16_t product) {
    std::vector<UINT> ids;
    int buttons = 0;
    const UINT count = ::joyGetNumDevs();
    for (UINT id = 0; id < count; ++id) {
        JOYCAPSW caps{};
        std::uint32_t held = 0;
        // Only joysticks present now: the panel keeps the slots of gone ones.
        if (::joyGetDevCapsW(id, &caps, sizeof caps) != JOYERR_NOERROR || caps.wMid != vendor ||
            caps.wPid != product || !buttonsOf(id, held))
            continue;
        ids.push_back(id);
        // This keeps the button count of the last match, which is only used when exactly one
        // joystick matched.
        buttons = static_cast<int>(caps.wNumButtons);
    }
    if (ids.empty())
        return std::make_unique<JoystickGameSide>(GameSideState::Unlisted);
    // Boards alike are told apart by nothing this interface shows.
    if (ids.size() > 1)
        return std::make_unique<JoystickGameSide>(GameSideState::Ambiguous);
    return std::make_unique<JoystickGameSide>(ids.front(), buttons);
}

} // namespace kestro::windows_hid
