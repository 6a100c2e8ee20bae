// What the window sends besides the user's settings: the self diagnostic's
// one request, the settings request at start and reconnection and nothing
// else, and a switch to another board.
#include "config_window_fixture.h"
#include "user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestro::test {
namespace {

// ---------------------------------------------------------------- self test

struct SelfTestCase {
    // Becomes the test's name suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // The two bytes the simulated firmware answers the self diagnostic with. The cases show the
    // caption naming only byte1 ("Failed on B17" for 7 and 17), while text1 shows both bytes raw.
    std::uint8_t byte0;
    std::uint8_t byte1;
    // Makes the board's get-feature fail. It is set only after load, so the start-up readback
    // still succeeds.
    bool replyFails;
    const char* caption;
    const char* text1;
};

class SelfTest : public ConfigWindow, public ::testing::WithParamInterface<SelfTestCase> {};

TEST_P(SelfTest, OnePressOneRequestAndTheOutcomeShown) {
    sim::Board board = sim::saneBoard();
    board.firmware.selfTestByte0 = GetParam().byte0;
    board.firmware.selfTestByte1 = GetParam().byte1;
    // The board is plugged before load so that the window's start-up search finds and opens it.
    const DeviceId id = sim.plug(board);
    load();
    auto* button = control<QPushButton>("Selftest");
    ASSERT_TRUE(button->isEnabled());
    // A reference into the simulator, so the counters read after the click see the diagnostic's
    // traffic.
    sim::Board& shownBoard = sim.board(id);
    shownBoard.fail.getFeature = GetParam().replyFails;
    // Snapshots taken here leave the start-up request and reads out of every comparison below.
    const std::size_t before = received(id).size();
    const int sets = shownBoard.featureSets;
    const int gets = shownBoard.featureGets;

    QTest::mouseClick(button, Qt::LeftButton);

    // Exactly one frame, the 0xE1 command, with nothing sent before or after it.
    EXPECT_EQ(receivedSince(id, before), std::vector<Frame>{frame({0x00, 0xE1, 0x00, 0x00})});
    EXPECT_EQ(shownBoard.featureSets, sets + 1);
    EXPECT_EQ(shownBoard.featureGets, gets + 1) << "one read, answered or not";
    EXPECT_EQ(control<QLabel>("TestResult")->text(), GetParam().caption);
    // In the no_reply case this reads "0 0" though the board holds 0 and 5: the unanswered buffer
    // is what gets shown.
    EXPECT_EQ(window->text1(), GetParam().text1);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SelfTest,
    ::testing::Values(SelfTestCase{"passed", 0, 0, false, "Passed", "0 0"},
                      SelfTestCase{"failed_on_5", 0, 5, false, "Failed on B5", "0 5"},
                      SelfTestCase{"failed_on_255", 0, 255, false, "Failed on B255", "0 255"},
                      SelfTestCase{"byte0_shown_raw", 7, 17, false, "Failed on B17", "7 17"},
                      // The reply buffer keeps its zeros, which must not read as a pass.
                      SelfTestCase{"no_reply", 0, 5, true, "No reply", "0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- quiet times

// The readback's selections and the scan's must never be echoed to a board:
// the settings request is all that start-up and reconnection send.
TEST_F(ConfigWindow, StartUpSendsOnlyTheSettingsRequest) {
    const DeviceId id = sim.plug(storedSettingsBoard());
    load();
    EXPECT_EQ(received(id), std::vector<Frame>{kSettingsRequest});
    // The simulator's total across every board, so no report went anywhere besides the one
    // request.
    EXPECT_EQ(sim.counters().featureReportsSent, 1);
    EXPECT_EQ(sim.board(id).featureSets, 1);
    // The single request is answered over eight get-feature reads.
    EXPECT_EQ(sim.board(id).featureGets, 8);
    // The readback did change the lists, so their events did fire.
    EXPECT_EQ(shown("Enc1"), "1:4");
    EXPECT_EQ(shown("Delay"), "120 ms");
    EXPECT_EQ(shown("RotStart"), "5");
    EXPECT_TRUE(control<QCheckBox>("RotaryPulse")->isChecked());
}

TEST_F(ConfigWindow, ReconnectionAfterUnplugSendsOnlyTheSettingsRequest) {
    const DeviceId gone = sim.plug(storedSettingsBoard());
    load();
    sim.unplug(gone);
    // This poll notices the loss; the one after it checks that an empty search sends nothing
    // either.
    window->PollDevice();
    ASSERT_FALSE(boardOpen());
    window->PollDevice(); // a tick with nothing to find
    const int sentWhileAway = sim.counters().featureReportsSent;
    // Only the start-up request, so nothing went out while the board was away.
    EXPECT_EQ(sentWhileAway, 1);

    const DeviceId back = sim.plug(storedSettingsBoard());
    window->PollDevice();
    ASSERT_TRUE(boardOpen());
    // received() is kept per DeviceId, so the re-plugged board's record starts empty and holds
    // only the new request.
    EXPECT_EQ(received(back), std::vector<Frame>{kSettingsRequest});
    EXPECT_EQ(sim.counters().featureReportsSent, sentWhileAway + 1);
    // Enc16's stored 0x0E showing as "1:4" proves the readback ran again after reconnection.
    EXPECT_EQ(shown("Enc16"), "1:4");
}

TEST_F(ConfigWindow, ScanSelectionsWithTwoBoardsOpenNothingTwice) {
    const DeviceId first = sim.plug(storedSettingsBoard(u"K0001"));
    const DeviceId second = sim.plug(storedSettingsBoard(u"K0002"));
    load();
    ASSERT_EQ(combo("SerNo")->count(), 2);
    EXPECT_TRUE(received(first).empty());
    // Start-up opened the second board and never sent anything to the first.
    EXPECT_EQ(received(second), std::vector<Frame>{kSettingsRequest});

    // Losing the open board: the next scan refills and reselects SerNo, and
    // only the search that follows opens the remaining board.
    sim.unplug(second);
    window->PollDevice();
    ASSERT_TRUE(boardOpen());
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(first));
    EXPECT_EQ(received(first), std::vector<Frame>{kSettingsRequest});
    // The lost board's record still holds only its start-up request.
    EXPECT_EQ(received(second), std::vector<Frame>{kSettingsRequest});
}

TEST_F(ConfigWindow, NothingIsSentWhileNoBoardIsOpen) {
    sim::Board refused = storedSettingsBoard();
    // Opening fails, so the window loads with no board open.
    refused.fail.accessDenied = true;
    const DeviceId id = sim.plug(refused);
    load();
    ASSERT_FALSE(boardOpen());
    auto* box = control<QCheckBox>("RotaryPulse");
    // Not live without a board; changed all the same, it sends nothing.
    EXPECT_FALSE(box->isEnabled());
    box->toggle();
    // Two toggles leave the box as it was, but each one is still a change the handlers see.
    box->toggle();
    QTest::mouseClick(control<QPushButton>("Selftest"), Qt::LeftButton);
    window->PollDevice();
    // Zero across the whole simulator, covering the toggles, the diagnostic click and the poll.
    EXPECT_EQ(sim.counters().featureReportsSent, 0);
    EXPECT_TRUE(received(id).empty());
}

TEST_F(ConfigWindow, NothingIsSentAfterTheOpenBoardWasLost) {
    const DeviceId id = sim.plug(sim::saneBoard());
    load();
    sim.unplug(id);
    window->PollDevice();
    ASSERT_FALSE(boardOpen());
    // Counted after the loss, so anything the toggle or click sent would raise it.
    const int sent = sim.counters().featureReportsSent;
    EXPECT_FALSE(control<QCheckBox>("RotaryPulse")->isEnabled());
    control<QCheckBox>("RotaryPulse")->toggle();
    QTest::mouseClick(control<QPushButton>("Selftest"), Qt::LeftButton);
    EXPECT_EQ(sim.counters().featureReportsSent, sent);
}

// ---------------------------------------------------------------- switching

class BoardSwitch : public ConfigWindow {
protected:
    void SetUp() override {
        first = sim.plug(storedSettingsBoard(u"K0001"));
        sim::Board other = sim::saneBoard(u"K0002");
        // A different version and manufacturer, so the labels visibly change when the first board
        // is picked.
        other.versionNumber = 0x0101;
        other.manufacturer = u"Other";
        second = sim.plug(other);
        load();
        // As with two boards in the quiet-time test, load opens the second board.
        ASSERT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(second));
    }
    // Zero until SetUp plugs the boards.
    DeviceId first = 0;
    DeviceId second = 0;
};

TEST_F(BoardSwitch, PickingTheOtherSerialOpensItAndShowsItsSettings) {
    // saneBoard's Enc1 shows "1:1", so the view differs before the pick.
    ASSERT_EQ(shown("Enc1"), "1:1");
    pick(combo("SerNo"), QStringLiteral("K0001"));

    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(first));
    EXPECT_EQ(received(first), std::vector<Frame>{kSettingsRequest});
    EXPECT_EQ(control<QLabel>("lblManuf")->text(), " Kestro");
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), " 1.3");
    EXPECT_EQ(shown("Enc1"), "1:4");
    EXPECT_EQ(shown("Enc2"), "1:2");
    EXPECT_EQ(shown("Enc3"), "off");
    EXPECT_EQ(shown("Delay"), "120 ms");
    EXPECT_EQ(shown("RotStart"), "5");
    EXPECT_TRUE(control<QCheckBox>("RotaryPulse")->isChecked());
    // Enabled for this board, whereas a 0x0101 board leaves RotStart disabled.
    EXPECT_TRUE(combo("RotStart")->isEnabled());
    EXPECT_TRUE(window->session().settingsLoaded);
    EXPECT_FALSE(window->session().reconnectPending);
    EXPECT_EQ(sim.openHandles(), 2);
    // The old board was only read back at start-up and told nothing since.
    EXPECT_EQ(received(second), std::vector<Frame>{kSettingsRequest});
}

TEST_F(BoardSwitch, PickingABoardThatHasGoneEmptiesTheViewUntilThePollFindsOne) {
    sim.unplug(first); // still listed: the list is only refilled by a scan
    pick(combo("SerNo"), QStringLiteral("K0001"));

    EXPECT_FALSE(boardOpen());
    // The failed open leaves the window waiting for the poll, with the timer running at 250 ms.
    EXPECT_TRUE(window->session().reconnectPending);
    EXPECT_FALSE(window->session().settingsLoaded);
    EXPECT_TRUE(window->timer().isActive());
    EXPECT_EQ(interval(), 250);
    // The previously open board's handle was closed as well.
    EXPECT_EQ(sim.openHandles(), 0);
    EXPECT_EQ(control<QLabel>("lblManuf")->text(), "");
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), "");
    // Every settings list is emptied and disabled until a board is read again.
    for (const char* name : {"Enc1", "Enc16", "Delay", "RotStart"}) {
        EXPECT_EQ(combo(name)->count(), 0) << name;
        EXPECT_FALSE(combo(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(control<QWidget>("Selftest")->isEnabled());

    window->PollDevice();
    EXPECT_TRUE(boardOpen());
    EXPECT_FALSE(window->session().reconnectPending);
    // The poll rescans and falls back to the board still plugged in.
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(second));
    EXPECT_EQ(combo("SerNo")->count(), 1);
    // Four items, off, 1:1, 1:2 and 1:4, are refilled for the reopened board.
    EXPECT_EQ(combo("Enc1")->count(), 4);
    EXPECT_EQ(control<QLabel>("lblManuf")->text(), " Other");
    // The unplugged board was never opened, so it received nothing at all.
    EXPECT_TRUE(received(first).empty());
}

} // namespace
} // namespace kestro::test
