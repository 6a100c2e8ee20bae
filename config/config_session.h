// The open board's configuration as the window shows it: the device-view
// refresh with its readback, the handlers that write settings, the self
// diagnostic and the switch to another board.
#pragma once

#include "config/board_identity.h"
#include "config/device_view.h"
#include "config/protocol.h"
#include "config/status_model.h"
#include "device_link.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kestro {

struct BoardSettings;
class GamesReceived;

inline constexpr int kPollIntervalMs = 50;
inline constexpr int kLostIntervalMs = 250;

class ConfigSession {
public:
    ConfigSession(DeviceLink& link, DeviceView& view) : link_(link), view_(view) {}

    // Brings every board-dependent control into line with the open board (or
    // the absence of one) and reads the board's stored settings back.
    void RefreshDeviceView();

    // Enc1_Click … Enc16_Click: one behaviour for encoder n = 1 … 16.
    void Enc_Click(int n);
    void Delay_Click();
    void RotStart_Click();
    void RotaryPulse_Click();

    void Selftest_Click();
    void SerNo_Click();

    // Tells the view again what games will see of the open board: the
    // system may have changed who may read its nodes since it opened.
    void lookAtGames();
    // Tells the view again what games see, with what they received of the
    // board's presses where that is measured.
    void showGames();
    // What the system said games see of the open board, when last asked.
    const GameView& gameView() const { return games_; }

    // The encoder modes the lists show (-1 where none is shown), for the
    // button test to tell encoder pulses from presses.
    std::array<int, kEncoders> encoderModes() const;

    // Called when a switch closes the open board.
    std::function<void()> boardClosed;
    // What games received of the open board's presses, where it is measured.
    const GamesReceived* gamesReceived = nullptr;

    bool settingsLoaded = false;
    bool reconnectPending = false;
    StatusModel status;

private:
    bool mayWrite() const { return link_.deviceDetected && settingsLoaded; }
    std::size_t featureLength() const;
    // setting and shown, the item the user picked, name the change in the
    // status line.
    void writeSetting(std::uint8_t address, std::uint8_t value, Setting setting, UserText shown);
    void reportNoBoard();
    void resetView();
    // Shows manufacturer, product and version; the version is unknown when
    // the manufacturer request failed.
    std::optional<BoardVersion> showIdentity();
    void fillLists();
    void applyVersionGates(const std::optional<BoardVersion>& version);
    // Tells the view why each control that changes settings or runs the
    // self diagnostic is disabled: `reason` for all of them, or with no
    // reason the version gates that keep a control from the open board.
    void explainUnavailable(const UserText& reason, const std::optional<BoardVersion>& version);
    void readBack();
    void showSettings(const BoardSettings& settings);

    DeviceLink& link_;
    DeviceView& view_;
    // What the system shows games of the open board, as last looked at.
    GameView games_;
};

} // namespace kestro
