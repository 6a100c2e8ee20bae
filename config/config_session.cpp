/*
 * Ties the board link, the settings view and the status reports into one session.
 * RefreshDeviceView rebuilds the view for whatever board is linked: it clears everything, shows
 * the identity and what games see, and only for a board whose feature report is long enough fills
 * the lists, applies the version gates and reads the settings back. Each click handler turns a
 * selected item into one write through writeSetting, which reports the outcome to status.
 * SerNo_Click closes the open board, looks for the picked one and refreshes. settingsLoaded stays
 * false from the start of any refresh until the read-back, and encoderModes reports -1 for every
 * encoder while it does.
 */
#include "config/config_session.h"

#include "config/board_identity.h"
#include "config/board_settings.h"
#include "config/game_sight.h"
#include "config/games_received.h"
#include "config/latin1.h"
#include "config/permission_hint.h"
#include "config/self_test.h"
#include "config/setting_items.h"
#include "config/unavailable_reasons.h"

#include <string>

namespace kestro {

std::size_t ConfigSession::featureLength() const {
    // The board's feature report length; RefreshDeviceView offers no settings while it is under
    // kMinFeatureLength.
    return link_.deviceCapabilities.FeatureReportByteLength;
}

void ConfigSession::writeSetting(std::uint8_t address, std::uint8_t value, Setting setting,
                                 UserText shown) {
    // Where writing is not allowed, nothing is sent and no status is reported.
    if (!mayWrite())
        return;
    // The platform's result is kept in link_.lastResult; status hears the setting, the item shown
    // and whether the board accepted it.
    const bool accepted = writeBoardSetting(link_.platform(), link_.featureHandle, featureLength(),
                                            address, value, &link_.lastResult);
    status.settingWritten(setting, std::move(shown), accepted);
}

void ConfigSession::Enc_Click(int n) {
    // An encoder number outside 1 … kEncoders is ignored.
    if (n < 1 || n > kEncoders)
        return;
    const int index = view_.selectedIndex(encControl(n));
    writeSetting(encoderModeAddress(n), encodeEncoderMode(index), {SettingKind::EncoderMode, n},
                 encoderModeItem(index));
}

void ConfigSession::Delay_Click() {
    const int index = view_.selectedIndex(Control::Delay);
    writeSetting(ADDR_PULSE_WIDTH, encodePulseWidth(index), {SettingKind::PulseWidth},
                 pulseWidthItem(index));
}

void ConfigSession::RotStart_Click() {
    const int index = view_.selectedIndex(Control::RotStart);
    // An empty list has nothing the user could have chosen.
    if (index < 0)
        return;
    writeSetting(ADDR_ROTARY_START, encodeRotaryStart(index), {SettingKind::RotaryStart},
                 rotaryStartItem(index));
}

void ConfigSession::RotaryPulse_Click() {
    const Setting pulses{SettingKind::RotaryPulses};
    const int state = view_.rotaryPulse();
    writeSetting(ADDR_ROTARY_PULSES, encodeRotaryPulses(state), pulses, valueItem(pulses, state));
}

void ConfigSession::resetView() {
    // Captions and lists are emptied and the setting controls disabled, so a board without answers
    // shows nothing left from the one before.
    view_.setCaption(Caption::lblManuf, {});
    view_.setCaption(Caption::lblProduct, {});
    view_.setCaption(Caption::lblVersion, {});
    for (int n = 1; n <= kEncoders; ++n) {
        view_.clearList(encControl(n));
        view_.setEnabled(encControl(n), false);
    }
    view_.setEnabled(Control::Frame3, false);
    view_.setEnabled(Control::Delay, false);
    view_.clearList(Control::Delay);
    view_.setEnabled(Control::Label1, false);
    for (int n = 1; n <= kEncoders; ++n)
        view_.setEnabled(encLabel(n), false);
    view_.setEnabled(Control::Label22, false);
    view_.setEnabled(Control::RotStart, false);
    view_.clearList(Control::RotStart);
    view_.setEnabled(Control::Selftest, false);
    view_.setCaption(Caption::TestResult, {});
    // Its clicks would go nowhere; live, it would invite them.
    view_.setEnabled(Control::RotaryPulse, false);
}

std::optional<BoardVersion> ConfigSession::showIdentity() {
    const BoardIdentity identity =
        readBoardIdentity(link_.platform(), link_.readHandle, link_.deviceAttributes.VersionNumber,
                          &link_.lastResult);
    // The board's own strings, as the design shows them: after a space.
    const auto boardText = [](const std::string& latin1) {
        return UserText::verbatim(" " + latin1ToUtf8(latin1));
    };
    // Each caption is set only when the board answered that string; otherwise it stays as
    // resetView left it, empty.
    if (identity.manufacturer)
        view_.setCaption(Caption::lblManuf, boardText(*identity.manufacturer));
    if (identity.version)
        view_.setCaption(Caption::lblVersion, boardText(versionText(*identity.version)));
    if (identity.product)
        view_.setCaption(Caption::lblProduct, boardText(*identity.product));
    // The serial number is asked as the board expects; the list shows it.
    status.boardOpened({identity.product.value_or(""), link_.openSerial,
                        identity.version ? versionText(*identity.version) : ""});
    return identity.version;
}

void ConfigSession::fillLists() {
    for (int n = 1; n <= kEncoders; ++n) {
        // Every list item is added at its own index, and mode 0, the default pulse width and
        // rotary start 0 are selected until readBack puts the board's values in their place.
        view_.addListItem(encControl(n), 0, encoderModeItem(0));
        view_.addListItem(encControl(n), 1, encoderModeItem(1));
        view_.selectListItem(encControl(n), 0);
        view_.setEnabled(encControl(n), true);
    }
    view_.setEnabled(Control::Frame3, true);
    view_.setEnabled(Control::Delay, true);
    view_.setEnabled(Control::Label1, true);
    view_.setEnabled(Control::RotaryPulse, true);
    for (int n = 1; n <= kEncoders; ++n)
        view_.setEnabled(encLabel(n), true);

    for (int i = 0; i < kPulseWidthItems; ++i)
        view_.addListItem(Control::Delay, i, pulseWidthItem(i));
    view_.selectListItem(Control::Delay, kPulseWidthDefault);

    for (int n = 1; n <= kEncoders; ++n) {
        view_.addListItem(encControl(n), 2, encoderModeItem(2));
        view_.addListItem(encControl(n), 3, encoderModeItem(3));
    }

    for (int i = 0; i < kRotaryStartItems; ++i)
        view_.addListItem(Control::RotStart, i, rotaryStartItem(i));
    view_.selectListItem(Control::RotStart, 0);
}

void ConfigSession::applyVersionGates(const std::optional<BoardVersion>& version) {
    // The rotary start and self test controls are enabled only for a version their gate admits.
    if (admits(version, kRotaryStartGate)) {
        view_.setEnabled(Control::RotStart, true);
        view_.setEnabled(Control::Label22, true);
    }
    if (admits(version, kSelfTestGate)) {
        view_.setEnabled(Control::Selftest, true);
        view_.setEnabled(Control::TestResult, true);
    }
}

void ConfigSession::explainUnavailable(const UserText& reason,
                                       const std::optional<BoardVersion>& version) {
    // Every setting control first gets the given reason; an empty reason stands for none, in which
    // case the gated controls then get the version their gate needs, where this board's falls
    // short.
    for (Control c : {Control::Delay, Control::RotStart, Control::RotaryPulse, Control::Selftest})
        view_.setUnavailableReason(c, reason);
    for (int n = 1; n <= kEncoders; ++n)
        view_.setUnavailableReason(encControl(n), reason);
    if (!reason.empty())
        return;
    if (!admits(version, kRotaryStartGate))
        view_.setUnavailableReason(Control::RotStart, needsVersion(kRotaryStartGate));
    if (!admits(version, kSelfTestGate))
        view_.setUnavailableReason(Control::Selftest, needsVersion(kSelfTestGate));
}

void ConfigSession::showSettings(const BoardSettings& settings) {
    // Relies on rotaryPulses holding a value whenever generalRead is set.
    if (settings.generalRead) {
        view_.selectListItem(Control::Delay, settings.pulseWidth);
        view_.selectListItem(Control::RotStart, settings.rotaryStart);
        view_.setRotaryPulse(*settings.rotaryPulses);
    }
    if (settings.encodersRead) {
        for (int n = 1; n <= kEncoders; ++n)
            view_.selectListItem(encControl(n), settings.encoderModes[n - 1]);
    }
}

void ConfigSession::readBack() {
    // Cleared before the read, so text from an earlier self test does not stay beside the
    // settings.
    view_.setText1("");
    const BoardSettings settings = readBoardSettings(link_.platform(), link_.featureHandle,
                                                     featureLength(), &link_.lastResult);
    showSettings(settings);
    // Reported only when neither part answered; a partial answer shows what came.
    if (!settings.generalRead && !settings.encodersRead)
        status.settingsUnanswered();
}

void ConfigSession::reportNoBoard() {
    if (link_.refusedBoard)
        status.accessRefused(permissionHint(*link_.refusedBoard));
    else
        status.noBoardFound();
}

void ConfigSession::RefreshDeviceView() {
    // Cleared first and set only at the end, so each early return leaves it false.
    settingsLoaded = false;
    resetView();
    status.boardsListed(link_.listedSerials);
    // With no board, the reason is given and the games shown are emptied; the lists stay empty and
    // disabled.
    if (!link_.deviceDetected) {
        reportNoBoard();
        explainUnavailable(noBoardReason(), std::nullopt);
        view_.showGames({});
        return;
    }

    const std::optional<BoardVersion> version = showIdentity();
    lookAtGames();
    view_.setEnabled(Control::Frame1, true);

    // A board that cannot carry a request gets none, and nothing to change.
    if (featureLength() < kMinFeatureLength) {
        explainUnavailable(noSettingsReason(), std::nullopt);
        return;
    }

    fillLists();
    applyVersionGates(version);
    explainUnavailable({}, version);
    readBack();
    settingsLoaded = true;
}

void ConfigSession::lookAtGames() {
    if (!link_.deviceDetected)
        return;
    // The games' view is asked anew on each refresh; showGames can be run again on its own once
    // received games arrive.
    games_ = link_.platform().gameView(link_.devicePath, link_.deviceAttributes);
    showGames();
}

void ConfigSession::showGames() {
    if (!link_.deviceDetected)
        return;
    GameSight sight = judgeGames(games_);
    // Games received, where there are any, are added to the judgment before it is shown.
    if (gamesReceived)
        addReceived(sight, *gamesReceived);
    view_.showGames(sight);
}

void ConfigSession::Selftest_Click() {
    if (!link_.deviceDetected)
        return;
    // Where the self test gets no reply, nothing is shown or reported.
    const std::optional<SelfTestReply> reply =
        runSelfTest(link_.platform(), link_.featureHandle, featureLength(), &link_.lastResult);
    if (!reply)
        return;
    view_.setCaption(Caption::TestResult, selfTestCaption(*reply));
    view_.setText1(selfTestBytes(*reply));
    status.setNews({selfTestNews(link_.openSerial, *reply)});
}

void ConfigSession::SerNo_Click() {
    if (!link_.serialListReady)
        return;
    status.boardPicked(link_.selectedSerial());
    // The timer is stopped for the switch and started again at the end; reconnectPending stays
    // true only where the picked board was not found.
    view_.setTimerEnabled(false);
    reconnectPending = true;
    if (link_.deviceDetected) {
        link_.deviceDetected = false;
        link_.CloseBoard();
        if (boardClosed)
            boardClosed();
        // While no board is open, the timer runs at the interval for a lost board.
        view_.setTimerInterval(kLostIntervalMs);
        settingsLoaded = false;
    }
    // Cleared whether or not a board was open, since the refresh below starts from no settings.
    settingsLoaded = false;
    link_.deviceDetected = link_.FindTheHid();
    if (link_.deviceDetected)
        reconnectPending = false;
    else
        status.switchFailed(link_.selectedSerial());
    RefreshDeviceView();
    view_.setTimerEnabled(true);
}

std::array<int, kEncoders> ConfigSession::encoderModes() const {
    std::array<int, kEncoders> modes{};
    for (int n = 1; n <= kEncoders; ++n)
        modes[static_cast<std::size_t>(n - 1)] =
            settingsLoaded ? view_.selectedIndex(encControl(n)) : -1;
    return modes;
}

} // namespace kestro
