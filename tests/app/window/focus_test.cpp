// Where the program, not the user, puts the keyboard focus: the lamps hold it
// from the start and whenever the window would have none, and Load and About
// give it back to the control it came from. One Down arrow after the window
// is activated again writes the setting of that control, if any, and nothing
// else: never "Encoder 1 set to 1:2".
#include "app/files/settings_file_actions.h"
#include "config/protocol.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <fstream>
#include <utility>
#include <vector>

namespace kestro::test {
namespace {

struct FocusCase {
    const char* focused; // before the keys, if anywhere
    QKeyCombination keys;
    const char* after;
    int writes; // the address Down writes to there, -1 where it writes nothing
};
void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << (c.focused ? c.focused : "nothing") << " then " << c.after;
}

class FocusOnActivation : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusOnActivation, ComesBackAndDownWritesOnlyTheSettingItLeft) {
    const auto& [focused, keys, after, writes] = GetParam();
    const DeviceId id = sim.plug(sim::saneBoard());
    load();
    const std::string file = ::testing::TempDir() + "kestro-focus.json";
    std::ofstream(file) << R"({"format": "kestroctl-backup", "version": 1,
                               "settings": {"encoder2": "1:4"}})";
    window->settingsFile().askFileName = [&](auto...) { return QString::fromStdString(file); };
    window->settingsFile().confirm = [](auto&&...) { return true; };
    activate();
    if (focused)
        control<QWidget>(focused)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->focusWidget(), keys.key(), keys.keyboardModifiers());
    if (auto* about = window->findChild<QMessageBox*>(QStringLiteral("HelpAbout")))
        about->done(QMessageBox::Close);
    QWidget other; // takes the keys, then gives them back
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    activate();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), after);
    const std::size_t before = received(id).size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The setting of the list the user left, or nothing: the command and
    // address of each frame sent.
    using Sent = std::vector<std::pair<int, int>>;
    Sent sent;
    for (const Frame& frame : receivedSince(id, before))
        sent.emplace_back(frame.at(1), frame.at(2));
    const Sent expected = writes < 0 ? Sent{} : Sent{{CMD_WRITE_SETTING, writes}};
    EXPECT_EQ(sent, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FocusOnActivation,
    ::testing::Values(
        FocusCase{nullptr, QKeyCombination(Qt::Key_Shift), "LampGrid", -1},
        FocusCase{"Delay", Qt::ControlModifier | Qt::Key_O, "Delay", ADDR_PULSE_WIDTH},
        FocusCase{"LoadSettings", QKeyCombination(Qt::Key_Space), "LoadSettings", -1},
        FocusCase{"Enc3", QKeyCombination(Qt::Key_F1), "Enc3", encoderModeAddress(3)}));

} // namespace
} // namespace kestro::test
