/*
 * Checks that picking an item in the settings window writes one feature report of 0x00, 0xEE,
 * address, value to the simulated board, padded to the board's feature length. It also checks what
 * is sent or withheld when lists are emptied, the check box is clicked, the board refuses a write
 * or no board is present. The fixture plugs a board before start() so start finds it, then drains
 * what start-up sent, so each test counts only its own frames.
 */
#include "config/protocol.h"
#include "session_fixture.h"
#include "tests/support/case_name.h"

namespace kestro {
namespace {

using test::SessionTest;

class SettingsWriteTest : public SessionTest {
protected:
    void SetUp() override {
        id = platform.plug(sim::saneBoard());
        start();
        takeReceived(id);
    }
    sim::SimPlatform::DeviceId id = 0;
};

struct PickCase {
    const char* what;
    Control list;
    int index;
    std::uint8_t address;
    std::uint8_t value;
};

class UserPicks : public SettingsWriteTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(UserPicks, SendOneFrameToTheFullFeatureLength) {
    const PickCase& c = GetParam();
    // Start from another item so the pick is a change.
    view.lists[c.list].selected = c.index == 0 ? 1 : 0;
    view.pick(c.list, c.index);
    const auto received = takeReceived(id);
    ASSERT_EQ(received.size(), 1u) << c.what;
    EXPECT_EQ(received[0], frame({0x00, 0xEE, c.address, c.value})) << c.what;
    EXPECT_EQ(link.lastResult, 1);
}

// The cases put encoder n at 0x20 + 2(n - 1), so 5 at 0x28 and 16 at 0x3E, with its items off,
// 1:1, 1:2 and 1:4 sent as 0, 2, 4 and 8. A Delay item i goes out as i + 1, so 24 as 0x19. A start
// item i > 0 goes out as i, so 32 as 0x20, while item 0, Auto, goes out as 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Table, UserPicks,
    ::testing::Values(PickCase{"encoder 5 1:2", encControl(5), 2, 0x28, 0x04},
                      PickCase{"encoder 16 off", encControl(16), 0, 0x3E, 0x00},
                      PickCase{"encoder 16 1:4", encControl(16), 3, 0x3E, 0x08},
                      PickCase{"encoder 1 off", encControl(1), 0, 0x20, 0x00},
                      PickCase{"encoder 1 1:1", encControl(1), 1, 0x20, 0x02},
                      PickCase{"200 ms", Control::Delay, 24, 0x40, 0x19},
                      PickCase{"8 ms", Control::Delay, 0, 0x40, 0x01},
                      PickCase{"Auto", Control::RotStart, 0, 0x4E, 0xFF},
                      PickCase{"2", Control::RotStart, 1, 0x4E, 0x01},
                      PickCase{"33", Control::RotStart, 32, 0x4E, 0x20}),
    test::byWhat);

// Emptied while the settings count as loaded, every list raises its handler
// with nothing selected.
TEST_F(SettingsWriteTest, NoSelectionSendsZeroButNoStartPosition) {
    std::vector<std::vector<std::uint8_t>> expected;
    // Sixteen encoder frames and one Delay frame, all with value 0, in the order the lists are
    // cleared.
    for (int n = 1; n <= 16; ++n) {
        view.clearList(encControl(n));
        expected.push_back(frame({0x00, 0xEE, encoderModeAddress(n), 0x00}));
    }
    view.clearList(Control::Delay);
    expected.push_back(frame({0x00, 0xEE, 0x40, 0x00}));
    // "Auto" is 255; with no item there is nothing the user could have chosen.
    view.clearList(Control::RotStart);
    EXPECT_EQ(takeReceived(id), expected);
}

TEST_F(SettingsWriteTest, TheCheckBoxSendsItsState) {
    view.checkState = 0;
    view.click();
    view.click();
    const auto received = takeReceived(id);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], frame({0x00, 0xEE, 0x4D, 0x01}));
    EXPECT_EQ(received[1], frame({0x00, 0xEE, 0x4D, 0x00}));
}

TEST_F(SettingsWriteTest, TheBoardKeepsWhatWasWritten) {
    view.pick(encControl(5), 2);
    view.pick(Control::Delay, 24);
    // The firmware's settings are indexed by address and hold the encoded bytes, so Delay item 24
    // is stored as 25.
    EXPECT_EQ(platform.board(id).firmware.settings[0x28], 0x04);
    EXPECT_EQ(platform.board(id).firmware.settings[0x40], 25);
}

TEST_F(SettingsWriteTest, FramesFollowTheBoardsFeatureLength) {
    // The first board is closed and unplugged before a 9-byte board is plugged, the session
    // started over, and its start-up frames drained.
    link.deviceDetected = false;
    link.CloseBoard();
    platform.unplug(id);
    sim::Board board = sim::saneBoard();
    board.caps.FeatureReportByteLength = 9;
    id = platform.plug(board);
    start();
    takeReceived(id);
    view.pick(encControl(5), 2);
    const auto received = takeReceived(id);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], frame({0x00, 0xEE, 0x28, 0x04}, 9));
}

TEST_F(SettingsWriteTest, NothingIsSentWithoutABoardOrBeforeSettingsAreLoaded) {
    // Each guard is tried alone, first settings not loaded and then no board detected; neither
    // pick may send.
    session.settingsLoaded = false;
    view.pick(encControl(5), 2);
    session.settingsLoaded = true;
    link.deviceDetected = false;
    view.pick(encControl(5), 3);
    EXPECT_TRUE(takeReceived(id).empty());
}

TEST_F(SettingsWriteTest, ARejectedWriteIsRecordedAndNotRepeated) {
    platform.board(id).fail.setFeature = true;
    view.pick(Control::Delay, 2);
    // A refused write sets lastResult to 0, against 1 for an accepted one.
    EXPECT_EQ(link.lastResult, 0);
    EXPECT_EQ(view.selectedText(Control::Delay), "24 ms");
    EXPECT_EQ(platform.counters().featureReportsSent, 2); // the readback, then this one
}

TEST_F(SessionTest, WithNoBoardPicksStayInTheWindow) {
    start();
    // As if the emptied, disabled list could still be picked from.
    view.lists[encControl(5)].items = {"off", "1:1", "1:2", "1:4"};
    // With items and enabled forced, only the missing board keeps the pick from sending.
    view.enabled[encControl(5)] = true;
    view.pick(encControl(5), 2);
    EXPECT_EQ(platform.counters().featureReportsSent, 0);
}

} // namespace
} // namespace kestro
