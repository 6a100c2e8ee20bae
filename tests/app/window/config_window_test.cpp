// The configuration controls driven as a user drives them, by mouse, keys and
// wheel on the real widgets, judged by the feature reports the simulated board
// received.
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

// ---------------------------------------------------------------- writes

struct WriteCase {
    // Becomes the test's name suffix through the naming lambda.
    const char* name;
    // The object name of the combo to drive, which is also passed to shown().
    const char* list;
    const char* item;
    Frame expected;
    // The board's reported feature length. A case that changes it must build its expected frame at
    // the same length.
    std::uint16_t featureLength = 65;
};

class ListWrite : public ConfigWindow, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ListWrite, PickingAnItemSendsItsWholeFrameOnce) {
    sim::Board board = storedSettingsBoard();
    // The caps are set before plug, so the window sees this length when it opens the board.
    board.caps.FeatureReportByteLength = GetParam().featureLength;
    const DeviceId id = sim.plug(board);
    load();
    // Writes show as frames only while the settings count as loaded.
    ASSERT_TRUE(window->session().settingsLoaded);
    const std::size_t before = received(id).size();

    pick(combo(GetParam().list), QString::fromLatin1(GetParam().item));

    EXPECT_EQ(shown(GetParam().list), GetParam().item);
    const std::vector<Frame> sent = receivedSince(id, before);
    // One frame, so the pick is neither dropped nor sent twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], GetParam().expected);
}

// The address byte matches the settings index (Enc1 0x20, Enc5 0x28, Enc16 0x3E, Delay 0x40,
// RotStart 0x4E). Delay counts 8 ms steps, so 200 ms gives 0x19 (25). RotStart stores the shown
// number minus one, so "33" gives 0x20, with Auto as 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Items, ListWrite,
    ::testing::Values(WriteCase{"Enc5_1to2", "Enc5", "1:2", frame({0x00, 0xEE, 0x28, 0x04})},
                      WriteCase{"Enc16_off", "Enc16", "off", frame({0x00, 0xEE, 0x3E, 0x00})},
                      WriteCase{"Enc1_1to1", "Enc1", "1:1", frame({0x00, 0xEE, 0x20, 0x02})},
                      WriteCase{"Delay_200ms", "Delay", "200 ms", frame({0x00, 0xEE, 0x40, 0x19})},
                      WriteCase{"Delay_8ms", "Delay", "8 ms", frame({0x00, 0xEE, 0x40, 0x01})},
                      WriteCase{"RotStart_Auto", "RotStart", "Auto",
                                frame({0x00, 0xEE, 0x4E, 0xFF})},
                      WriteCase{"RotStart_2", "RotStart", "2", frame({0x00, 0xEE, 0x4E, 0x01})},
                      WriteCase{"RotStart_33", "RotStart", "33", frame({0x00, 0xEE, 0x4E, 0x20})},
                      // The frame follows the board's own feature length, not 65.
                      WriteCase{"Enc5_on_a_33_byte_board", "Enc5", "1:2",
                                frame({0x00, 0xEE, 0x28, 0x04}, 33), 33}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigWindow, TickingAndClearingRotaryPulsesSendsOneThenZero) {
    const DeviceId id = sim.plug(sim::saneBoard());
    load();
    auto* box = control<QCheckBox>("RotaryPulse");
    ASSERT_FALSE(box->isChecked());
    const std::size_t before = received(id).size();

    // saneBoard starts unticked, so the first click sends 1 to 0x4D and the second sends 0.
    clickTickBox(box);
    EXPECT_TRUE(box->isChecked());
    clickTickBox(box);
    EXPECT_FALSE(box->isChecked());

    EXPECT_EQ(receivedSince(id, before), (std::vector<Frame>{frame({0x00, 0xEE, 0x4D, 0x01}),
                                                             frame({0x00, 0xEE, 0x4D, 0x00})}));
}

struct ProgramCase {
    const char* name;
    // Calls the view directly, without any user input.
    std::function<void(DeviceView&)> act;
    Control list;
    int selectedAfter;
    // Every frame expected after the call. An empty list means the call must send nothing.
    std::vector<Frame> expected;
};

class ProgramSelection : public ConfigWindow, public ::testing::WithParamInterface<ProgramCase> {};

// The refresh and readback count on the lists raising their handlers where,
// and only where, the program changes the index; while the settings count as
// loaded, each raise shows as a frame.
TEST_P(ProgramSelection, RaisesTheHandlerWhereTheIndexChanges) {
    const DeviceId id = sim.plug(storedSettingsBoard());
    load();
    ASSERT_TRUE(window->session().settingsLoaded);
    const std::size_t before = received(id).size();
    // Runs the call on the window as a DeviceView, the same interface the refresh and readback
    // use.
    GetParam().act(*window);
    EXPECT_EQ(window->selectedIndex(GetParam().list), GetParam().selectedAfter);
    EXPECT_EQ(receivedSince(id, before), GetParam().expected);
}

// Enc1's stored 0x08 is item 3 ("1:4"), so selecting 3 changes nothing. Selecting 1 picks "1:1"
// and sends 0x02.
INSTANTIATE_TEST_SUITE_P(
    Calls, ProgramSelection,
    ::testing::Values(ProgramCase{"select_the_index_shown",
                                  [](DeviceView& v) { v.selectListItem(Control::Enc1, 3); },
                                  Control::Enc1,
                                  3,
                                  {}},
                      ProgramCase{"select_another_index",
                                  [](DeviceView& v) { v.selectListItem(Control::Enc1, 1); },
                                  Control::Enc1,
                                  1,
                                  {frame({0x00, 0xEE, 0x20, 0x02})}},
                      ProgramCase{"select_nothing",
                                  [](DeviceView& v) { v.selectListItem(Control::Delay, -1); },
                                  Control::Delay,
                                  -1,
                                  {frame({0x00, 0xEE, 0x40, 0x00})}},
                      ProgramCase{"clear_twice",
                                  [](DeviceView& v) {
                                      v.clearList(encControl(16));
                                      // Only the first clear changes the index, from the stored
                                      // item to -1, so one frame is sent.
                                      v.clearList(encControl(16));
                                  },
                                  encControl(16),
                                  -1,
                                  {frame({0x00, 0xEE, 0x3E, 0x00})}},
                      ProgramCase{"add_to_an_emptied_list",
                                  [](DeviceView& v) {
                                      v.clearList(Control::Delay);
                                      // Adding to an empty list selects nothing, so the index
                                      // stays -1 and only the clear's frame is sent.
                                      v.addListItem(Control::Delay, 0, UserText::verbatim("8 ms"));
                                  },
                                  Control::Delay,
                                  -1,
                                  {frame({0x00, 0xEE, 0x40, 0x00})}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every item of every list is readable whole in its box at the layout's
// width: the box shows only the chosen item, so a cut one cannot be told
// from another ("120 ms" from "12 ms").
TEST_F(ConfigWindow, EveryItemFitsBesideItsListsArrow) {
    sim.plug(sim::saneBoard());
    load();
    for (const char* name : {"Enc1", "Enc16", "Delay", "RotStart", "SerNo"}) {
        QComboBox* box = combo(name);
        // The option is built as the combo would paint itself, so subControlRect returns the width
        // really left for the text.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // An empty list would pass the loop below with nothing checked.
        ASSERT_GT(box->count(), 0) << name;
        for (int i = 0; i < box->count(); ++i) {
            // The label keeps a pixel clear at either end of the field.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)) + 2, field.width())
                << name << " \"" << box->itemText(i).toStdString() << "\"";
        }
    }
}

// ---------------------------------------------------------------- pictures

// Pictures of the window as it opens, the self-diagnostic row in sight. They
// assert what the eye should find.
class TallScreenshot : public ConfigWindow {
protected:
    void openTall(sim::Board board) {
        sim.plug(std::move(board));
        load();
        ASSERT_TRUE(boardOpen());
        const QWidget* row = control<QWidget>("Selftest");
        // The self-diagnostic row must lie within the window's rectangle at its opening size.
        ASSERT_TRUE(window->rect().contains(row->geometry())) << "self-diagnostic row out of sight";
    }
    bool save(const char* file) {
        // KESTRO_SCREENSHOT_DIR comes from the build. The directory is created first, since saving
        // into a missing one fails.
        QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
        return window->grab().save(QStringLiteral(KESTRO_SCREENSHOT_DIR "/") + file);
    }
};

TEST_F(TallScreenshot, Version13BoardWithStoredSettingsAfterASelfTest) {
    sim::Board board = storedSettingsBoard();
    auto& s = board.firmware.settings;
    // These extra encoders, added to the fixture's, put every mode in the picture.
    s[38] = 0x02; // Enc4 1:1
    s[48] = 0x04; // Enc9 1:2
    s[50] = 0x08; // Enc10 1:4
    s[52] = 0x00; // Enc11 off
    openTall(board);
    QTest::mouseClick(control<QPushButton>("Selftest"), Qt::LeftButton);
    // The default diagnostic reply of saneBoard reads as a pass.
    EXPECT_EQ(control<QLabel>("TestResult")->text(), "Passed");
    EXPECT_EQ(shown("Delay"), "120 ms");
    EXPECT_EQ(shown("RotStart"), "5");
    EXPECT_TRUE(control<QCheckBox>("RotaryPulse")->isChecked());
    EXPECT_TRUE(save("board-settings-v1.3.png"));
}

TEST_F(TallScreenshot, Version11BoardWithoutStartPositionOrSelfTest) {
    sim::Board board = sim::saneBoard();
    // This version shows as " 1.1" and disables the start position and the self diagnostic, while
    // the encoder lists stay live.
    board.versionNumber = 0x0101;
    openTall(board);
    EXPECT_EQ(control<QLabel>("lblVersion")->text(), " 1.1");
    for (const char* name : {"RotStart", "Label22", "Selftest", "TestResult"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(combo("Enc1")->isEnabled());
    EXPECT_TRUE(save("board-v1.1.png"));
}

} // namespace
} // namespace kestro::test
