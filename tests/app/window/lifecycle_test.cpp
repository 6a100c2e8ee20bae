// Start-up and shutdown around a board, the controls' handlers as the window
// wires them, the board switch and the permission hint.
#include "config/protocol.h"
#include "user_input.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace kestro::test {
namespace {

using Lifecycle = WindowTest;

// A second board with another vendor ID is plugged, so each walk opens and closes it but no board
// is kept; closing the window must then add no close of its own, stop the timer and mark the
// serial list as not ready.
TEST_F(Lifecycle, ClosingWithNoBoardClosesNoHandle) {
    sim::Board other = sim::saneBoard();
    other.vendorId = 0x1234; // opened and closed by every walk, never kept
    sim.plug(other);
    load();
    ASSERT_FALSE(boardOpen());
    // The close count is taken after load(), so only closes made by window->close() are compared.
    const int closes = sim.counters().closes;
    window->close();
    EXPECT_EQ(sim.counters().closes, closes);
    EXPECT_FALSE(window->timer().isActive());
    EXPECT_FALSE(window->link().serialListReady);
}

TEST_F(Lifecycle, ClosingWithABoardClosesBothHandles) {
    sim.plug(sim::saneBoard());
    load();
    ASSERT_TRUE(boardOpen());
    // A kept board holds two handles, one for feature reports and one for reads.
    EXPECT_EQ(sim.openHandles(), 2);
    window->close();
    EXPECT_EQ(sim.openHandles(), 0);
    // Each open made since start-up is matched by exactly one close.
    EXPECT_EQ(sim.counters().opens, sim.counters().closes);
    EXPECT_FALSE(window->timer().isActive());
}

TEST_F(Lifecycle, DestroyingAnOpenWindowLetsGoOfTheBoard) {
    sim.plug(sim::saneBoard());
    load();
    // No close() is called here: the destructor alone has to release both handles.
    window.reset();
    EXPECT_EQ(sim.openHandles(), 0);
}

TEST_F(Lifecycle, BoardIdentityArrivesAsLatin1) {
    sim::Board board = sim::saneBoard();
    // Both ö and ß lie within Latin-1, so the label can only show them right if the string is read
    // as Latin-1.
    board.manufacturer = u"Kestr\u00f6 Gm\u00dfH";
    sim.plug(board);
    load();
    // The labels carry a leading space, as lblVersion's " 1.3" does.
    EXPECT_EQ(control<QLabel>("lblManuf")->text(), QString::fromUtf8(" Keströ GmßH"));
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), " 1.3");
    EXPECT_TRUE(control<QWidget>("Frame1")->isEnabled());
    EXPECT_EQ(control<QComboBox>("Enc1")->count(), 4);
    EXPECT_EQ(control<QComboBox>("SerNo")->currentText(), "K0001");
}

template <class W> W* child(frmMain& window, const char* name) {
    // findChild yields nullptr when no child has that object name.
    return window.findChild<W*>(QString::fromLatin1(name));
}

// The user steps with an arrow key from the item the readback selected.
void pickAnother(frmMain& window, const char* name) {
    QComboBox* box = child<QComboBox>(window, name);
    // Steps down unless the readback selected the last item, then up, so the selection always
    // changes: with 4 items at index 3, 3 + 1 < 4 fails and Key_Up goes to index 2.
    stepByKeys(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up, 1);
}

// act plays the user's change; command is expected in byte 1 of the newest frame the firmware
// received, and address in byte 2, checked only for CMD_WRITE_SETTING.
struct HandlerCase {
    const char* name;
    std::function<void(frmMain&)> act;
    std::uint8_t command;
    std::uint8_t address;
};

class ControlHandlers : public WindowTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(ControlHandlers, UserChangeSendsOneFeatureReport) {
    const sim::SimPlatform::DeviceId id = sim.plug(sim::saneBoard());
    load();
    // The readback must be done first, or its own frames could be counted as the handler's.
    ASSERT_TRUE(window->session().settingsLoaded);
    auto& received = sim.board(id).firmware.received;
    // Frames counted before the action, so exactly one new frame is demanded of it.
    const std::size_t before = received.size();
    GetParam().act(*window);
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back()[1], GetParam().command);
    if (GetParam().command == CMD_WRITE_SETTING) {
        EXPECT_EQ(received.back()[2], GetParam().address);
    }
}

// Each case is named after its control; Selftest's address of 0 is never checked.
INSTANTIATE_TEST_SUITE_P(
    Wiring, ControlHandlers,
    ::testing::Values(HandlerCase{"Enc1", [](frmMain& w) { pickAnother(w, "Enc1"); },
                                  CMD_WRITE_SETTING, encoderModeAddress(1)},
                      HandlerCase{"Enc9", [](frmMain& w) { pickAnother(w, "Enc9"); },
                                  CMD_WRITE_SETTING, encoderModeAddress(9)},
                      HandlerCase{"Enc16", [](frmMain& w) { pickAnother(w, "Enc16"); },
                                  CMD_WRITE_SETTING, encoderModeAddress(16)},
                      HandlerCase{"Delay", [](frmMain& w) { pickAnother(w, "Delay"); },
                                  CMD_WRITE_SETTING, ADDR_PULSE_WIDTH},
                      HandlerCase{"RotStart", [](frmMain& w) { pickAnother(w, "RotStart"); },
                                  CMD_WRITE_SETTING, ADDR_ROTARY_START},
                      HandlerCase{"RotaryPulse",
                                  [](frmMain& w) { child<QCheckBox>(w, "RotaryPulse")->toggle(); },
                                  CMD_WRITE_SETTING, ADDR_ROTARY_PULSES},
                      HandlerCase{"Selftest",
                                  [](frmMain& w) { child<QPushButton>(w, "Selftest")->click(); },
                                  CMD_SELF_TEST, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, PickingASerialNumberSwitchesBoards) {
    const auto first = sim.plug(sim::saneBoard(u"K0001"));
    const auto second = sim.plug(sim::saneBoard(u"K0002"));
    load();
    auto* serNo = control<QComboBox>("SerNo");
    ASSERT_EQ(serNo->count(), 2);
    EXPECT_TRUE(serNo->isEnabled());
    // Start-up opens the last board listed, here K0002.
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(second));

    // One step up selects K0001, and the window switches to it in the same event.
    stepByKeys(serNo, Qt::Key_Up, 1);
    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(first));
    EXPECT_EQ(sim.openHandles(), 2);
    EXPECT_TRUE(window->timer().isActive());
    // The new board has not reported yet, so the timer keeps the 250 ms interval it uses before a
    // first good read.
    EXPECT_EQ(interval(), 250);
}

class PermissionHint : public WindowTest {
protected:
    // The board refuses access at a known node, so the hint can be checked for that path; id is
    // kept so a test can lift the refusal.
    void SetUp() override {
        sim::Board board = sim::saneBoard();
        board.fail.accessDenied = true;
        board.node = "/dev/hidraw3";
        id = sim.plug(board);
        load();
    }
    sim::SimPlatform::DeviceId id = 0;
};

TEST_F(PermissionHint, NamesTheNodeAndTheRuleWhileTheBoardIsRefused) {
    ASSERT_FALSE(boardOpen());
    const QString hint = window->permissionHint();
    EXPECT_TRUE(hint.contains("/dev/hidraw3")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("60-kestro-setup.rules")) << hint.toStdString();
    // Over the lamps, where the user looks; the node and the command can be
    // copied from it: the first double click selects.
    auto* label = control<QLabel>("BoardHelpText");
    EXPECT_TRUE(label->isVisible());
    // The double click lands halfway across and a third of the way down, inside the label's text,
    // so it must be selectable by mouse.
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 3));
    EXPECT_TRUE(label->hasSelectedText());
    // Still refused on the next tick: the hint stays.
    window->PollDevice();
    EXPECT_FALSE(window->permissionHint().isEmpty());
}

TEST_F(PermissionHint, GoesAwayWhenTheBoardOpens) {
    // With the refusal lifted, a single tick opens the board and must clear the hint.
    sim.board(id).fail.accessDenied = false;
    window->PollDevice();
    ASSERT_TRUE(boardOpen());
    EXPECT_TRUE(window->permissionHint().isEmpty());
}

} // namespace
} // namespace kestro::test
