// Only what the user picks is written: a wheel over a list the user did not
// focus, a mere look, and an item picked again, by keys and wheel on the real
// widgets.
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

// ---------------------------------------------------------------- only the user's picks

// Counts the wheel events that reach the object it watches.
class WheelCounter final : public QObject {
public:
    // Incremented by eventFilter once for each wheel event; the test reads it only after both
    // turns.
    int count = 0;

protected:
    // Returning false lets every event, wheel ones included, go on to the watched object, so
    // counting does not change what the window does with it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

// Two boards with stored settings, the second one open, the window active so
// that a list can hold the keyboard focus.
class UserPicks : public ConfigWindow {
protected:
    // The order matters: load() opens a board, activate() lets a list hold focus, and before is
    // taken last so that the frames sent while opening are left out of sent().
    void SetUp() override {
        other = sim.plug(storedSettingsBoard(u"K0001"));
        id = sim.plug(storedSettingsBoard(u"K0002"));
        load();
        // Of the two boards, load() is expected to open the one plugged second, so id is the open
        // board and other stays closed.
        ASSERT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(id));
        ASSERT_TRUE(combo("SerNo")->isEnabled());
        activate();
        before = received(id).size();
    }
    // Frames the open board received after SetUp; empty when no pick reached it.
    std::vector<Frame> sent() { return receivedSince(id, before); }

    // The board left closed; its open count shows whether anything switched to it.
    DeviceId other = 0;
    DeviceId id = 0;
    std::size_t before = 0;
};

class WheelOverAnUnfocusedList : public UserPicks,
                                 public ::testing::WithParamInterface<const char*> {};

// Scrolling a tall window past its lists must not rewrite the board.
TEST_P(WheelOverAnUnfocusedList, ChangesNothingAndGoesOnToTheWindow) {
    QComboBox* box = combo(GetParam());
    const QString was = box->currentText();
    const sim::Board& board = sim.board(id);
    const int opens = board.opens;
    const int sets = board.featureSets;
    const int otherOpens = sim.board(other).opens;
    // Focus goes to the check box so that the list under the wheel is not the focused widget.
    auto* focused = control<QCheckBox>("RotaryPulse");
    focused->setFocus(Qt::TabFocusReason);
    WheelCounter atWindow;
    // Installed on the window itself, the filter sees only the wheel events that the list passes
    // on instead of taking.
    window->installEventFilter(&atWindow);

    // Down and then back up, so a list that took the wheel could still end on its old text; the
    // frame, feature-set and open counts below are what show that nothing was written.
    turnWheel(box, -3);
    turnWheel(box, 3);

    EXPECT_EQ(box->currentText(), was);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_TRUE(focused->hasFocus());
    // 6 is the 3 + 3 of both turns: every wheel event reached the window unhandled.
    EXPECT_EQ(atWindow.count, 6);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(board.featureSets, sets);
    EXPECT_EQ(board.opens, opens);
    // SerNo is among the lists, and a pick there reopens a board, so no board's open count may
    // change.
    EXPECT_EQ(sim.board(other).opens, otherOpens);
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(id));
}

INSTANTIATE_TEST_SUITE_P(Lists, WheelOverAnUnfocusedList,
                         ::testing::Values("Enc1", "Enc9", "Enc16", "Delay", "RotStart", "SerNo"));

// act drives the list, shownAfter is its text afterwards, and expected holds the frames the open
// board must receive, in order.
struct StepCase {
    const char* name;
    const char* list;
    std::function<void(QComboBox*)> act;
    const char* shownAfter;
    std::vector<Frame> expected;
};

class PickByKeyOrWheel : public UserPicks, public ::testing::WithParamInterface<StepCase> {};

// One frame for every item that ends up chosen, none for a mere look.
TEST_P(PickByKeyOrWheel, SendsOneFramePerItemChosen) {
    QComboBox* box = combo(GetParam().list);
    GetParam().act(box);
    EXPECT_EQ(box->currentText(), GetParam().shownAfter);
    EXPECT_EQ(sent(), GetParam().expected);
}

// The stored settings: Enc1 "1:4" (the last item), Enc3 "off", Delay
// "120 ms", RotStart "5".
INSTANTIATE_TEST_SUITE_P(
    Steps, PickByKeyOrWheel,
    ::testing::Values(StepCase{"arrows_on_the_closed_list",
                               "Enc3",
                               [](QComboBox* box) { stepByKeys(box, Qt::Key_Down, 2); },
                               "1:2",
                               {frame({0x00, 0xEE, 0x24, 0x02}), frame({0x00, 0xEE, 0x24, 0x04})}},
                      StepCase{"arrow_past_the_last_item",
                               "Enc1",
                               [](QComboBox* box) { stepByKeys(box, Qt::Key_Down, 1); },
                               "1:4",
                               {}},
                      StepCase{"through_the_drop_down_then_enter",
                               "RotStart",
                               [](QComboBox* box) { pickByKeys(box, Qt::Key_Down, 2); },
                               "7",
                               {frame({0x00, 0xEE, 0x4E, 0x06})}},
                      StepCase{"enter_on_the_item_shown",
                               "Enc3",
                               [](QComboBox* box) { pickByKeys(box, Qt::Key_Down, 0); },
                               "off",
                               {frame({0x00, 0xEE, 0x24, 0x00})}},
                      StepCase{"drop_down_left_with_escape",
                               "Enc3",
                               [](QComboBox* box) {
                                   // Down inside the open drop-down only moves the highlight;
                                   // Escape closes it with "off" still shown, so no frame goes
                                   // out.
                                   box->showPopup();
                                   QTest::keyClick(box->view(), Qt::Key_Down);
                                   QTest::keyClick(box->view(), Qt::Key_Escape);
                               },
                               "off",
                               {}},
                      StepCase{"wheel_on_the_focused_list",
                               "Delay",
                               [](QComboBox* box) {
                                   box->setFocus(Qt::TabFocusReason);
                                   // Once focused, the list takes the wheel: two steps from "120
                                   // ms" end on "136 ms" and send a frame for each item chosen on
                                   // the way.
                                   turnWheel(box, -2);
                               },
                               "136 ms",
                               {frame({0x00, 0xEE, 0x40, 0x10}), frame({0x00, 0xEE, 0x40, 0x11})}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RePickCase {
    const char* list;
    Frame expected;
};

class RePick : public UserPicks, public ::testing::WithParamInterface<RePickCase> {};

// The item already shown is written once when picked again, neither skipped as unchanged nor sent
// twice.
TEST_P(RePick, PickingTheItemShownSendsItOnce) {
    QComboBox* box = combo(GetParam().list);
    const QString item = box->currentText();
    pick(box, item);
    EXPECT_EQ(box->currentText(), item);
    EXPECT_EQ(sent(), std::vector<Frame>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Lists, RePick,
                         ::testing::Values(RePickCase{"Enc1", frame({0x00, 0xEE, 0x20, 0x08})},
                                           RePickCase{"Enc3", frame({0x00, 0xEE, 0x24, 0x00})},
                                           RePickCase{"Delay", frame({0x00, 0xEE, 0x40, 0x0F})},
                                           RePickCase{"RotStart", frame({0x00, 0xEE, 0x4E, 0x04})}),
                         [](const auto& info) { return std::string(info.param.list); });

// Picking the serial of the board already open is handled as a switch: its handles are reopened
// and its settings read back anew.
TEST_F(UserPicks, PickingTheOpenBoardsSerialReopensItAndReadsItBack) {
    sim::Board& board = sim.board(id);
    const int opens = board.opens;
    const int sets = board.featureSets;
    const int gets = board.featureGets;
    // Changed behind the window's back, so only a new readback shows it.
    board.firmware.settings[32] = 0x02;

    pick(combo("SerNo"), QStringLiteral("K0002"));

    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(id));
    EXPECT_EQ(board.opens, opens + 2) << "both handles opened once more";
    // The handle count stays at two, so the earlier handles were closed as the new ones opened.
    EXPECT_EQ(sim.openHandles(), 2);
    EXPECT_EQ(board.featureSets, sets + 1);
    // The readback is one settings request, the sets + 1 above, followed by eight feature fetches.
    EXPECT_EQ(board.featureGets, gets + 8);
    // The only frame is the settings request; picking a serial writes no setting.
    EXPECT_EQ(sent(), std::vector<Frame>{kSettingsRequest});
    // "1:1" follows from the byte changed above, so it shows that the lists hold the new readback
    // and not what was loaded at setup.
    EXPECT_EQ(shown("Enc1"), "1:1");
    EXPECT_TRUE(window->session().settingsLoaded);
    EXPECT_FALSE(window->session().reconnectPending);
}

} // namespace
} // namespace kestro::test
