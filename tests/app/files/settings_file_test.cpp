// Save… and Load… on simulated boards: a board's settings to a file and back,
// writing only what differs, and the files and boards a load refuses.
#include "app/files/settings_file_actions.h"
#include "tests/support/case_name.h"
#include "window_fixture.h"

#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace kestro::test {
namespace {

// Each test calls answer() before starting Save or Load, so the action's hooks return a set path
// and answer instead of opening dialogs; the fields below keep what those hooks were last given,
// for the checks after the action returns.
class SettingsFile : public WindowTest {
protected:
    // The dialogs answered as a user would: this file, and yes (or no).
    // meanwhile runs while Save's file dialog or Load's question is open, as
    // their event loops would.
    void answer(const std::string& path, bool yes = true) {
        SettingsFileActions& file = window->settingsFile();
        // Keeps the name Save or Load offers in proposed and returns the test's path whatever was
        // offered; meanwhile runs here only when saving, so on a load it runs in confirm instead.
        file.askFileName = [this, path](bool saving, const QString& offered) {
            proposed = offered;
            if (saving && meanwhile)
                meanwhile();
            return QString::fromStdString(path);
        };
        // Records the board's serial, the origin text and the list of changes, ignores the second
        // argument and gives back yes; RefusedFiles reads an empty list as no question asked.
        file.confirm = [this, yes](const QString& serial, const QString&, const QString& from,
                                   const QStringList& changes) {
            askedSerial = serial;
            origin = from;
            asked = changes;
            if (meanwhile)
                meanwhile();
            return yes;
        };
        // Only the reason is kept; failure stays empty when no message is shown, which the one
        // refusal row that is not a failure checks.
        file.showFailure = [this](bool, const QString& reason) { failure = reason; };
    }
    // The current test's name, with each '/' turned into '-', names the folder, so a parameterized
    // name such as A/B gives kestro-A-B under gtest's temp folder; create_directories leaves an
    // existing folder as it is.
    std::string path(const std::string& name) const {
        // ctest runs the cases side by side: each writes in a folder of its own.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        const auto folder = std::filesystem::path(::testing::TempDir()) / ("kestro-" + test);
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }
    // The status line's text for the last action; the tests compare it with a final period added.
    std::string status() const { return window->session().status.actionMessage(); }

    QStringList asked;
    QString askedSerial, origin, proposed, failure;
    std::function<void()> meanwhile;
};

// Save writes the board's settings; two are then changed on the simulated firmware behind the
// window's back, so the load must find and write back just those two.
TEST_F(SettingsFile, SaveThenLoadWritesOnlyWhatDiffersAndShowsTheBoard) {
    const DeviceId id = sim.plug(sim::saneBoard());
    load();
    auto* save = control<QPushButton>("SaveSettings");
    ASSERT_TRUE(save->isEnabled());
    const std::string file = path("k1.json");
    answer(file);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(status(), "Settings saved to k1.json.");

    auto& settings = sim.board(id).firmware.settings;
    settings[0x22] = 0x08; // encoder 2 at 1:4
    settings[78] = 7;      // rotary start at 8
    // Frames sent before the load are counted out, so sent holds only what the load sent; 0xEE in
    // byte 1 marks a setting write, with its index and value after it.
    const std::size_t before = received(id).size();
    QTest::mouseClick(control<QPushButton>("LoadSettings"), Qt::LeftButton);
    EXPECT_EQ(askedSerial, "K0001");
    EXPECT_EQ(asked, (QStringList{QString::fromUtf8("Encoder 2: 1:4 \u2192 1:1"),
                                  QString::fromUtf8("Rotary switches starting position: 8 "
                                                    "\u2192 Auto")}));
    const std::vector<Frame> sent = receivedSince(id, before);
    // sent[1] and sent[2] are the two writes: index 0x22 back to 0x02, and index 0x4E, which is
    // 78, back to 0xFF; the frames around them are not checked.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[1], frame({0x00, 0xEE, 0x22, 0x02}));
    EXPECT_EQ(sent[2], frame({0x00, 0xEE, 0x4E, 0xFF}));
    // The firmware holds the file's value again, and the controls show what was read back.
    EXPECT_EQ(settings[0x22], 0x02);
    EXPECT_EQ(shown("Enc2"), "1:1");
    EXPECT_EQ(shown("RotStart"), "Auto");
    EXPECT_EQ(status(), "2 settings of k1.json written and read back.");
}

// One row of the refusal table: what names the case, version is the board's versionNumber, text is
// the file's exact content, status is the expected line without its final period, and failed says
// whether showFailure gets that same text.
struct Refusal {
    const char* what;
    std::uint16_t version;
    std::string text;
    const char* status;
    bool failed = true; // shown in a message as well
};

class RefusedFiles : public SettingsFile, public ::testing::WithParamInterface<Refusal> {};

// Each row plugs a board of its version, writes its text as the file and calls load() directly; no
// frame sent afterwards may carry 0xEE in byte 1, confirm must never be called, and the message
// must match the line or be absent.
TEST_P(RefusedFiles, ChangeNothingAndSayWhy) {
    const Refusal& c = GetParam();
    sim::Board board = sim::saneBoard();
    board.versionNumber = c.version;
    const DeviceId id = sim.plug(board);
    load();
    const std::string file = path("refused.json");
    // Binary, so the text reaches the file byte for byte, the empty row giving an empty file.
    std::ofstream(file, std::ios::binary) << c.text;
    answer(file);
    const std::size_t before = received(id).size();
    window->settingsFile().load();
    for (const Frame& sent : receivedSince(id, before))
        EXPECT_NE(sent[1], 0xEE) << "a setting was written";
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(status(), std::string(c.status) + ".");
    EXPECT_EQ(failure.toStdString(), c.failed ? status() : "");
}

// The opening of a valid backup, format kestroctl-backup at version 1, left unclosed so each row
// appends its own members.
const std::string kHead = R"({"format": "kestroctl-backup", "version": 1, )";

// In the old board row, versionNumber 0x0101 is read as version 1.1, too old for rotary-start, and
// the board named in the file is reported; nothing differs is the one row with no message, and
// test::byWhat names each case after its what.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedFiles,
    ::testing::Values(
        Refusal{"not a backup", 0x0103, R"({"format": "other", "version": 1, "settings": {}})",
                "refused.json was not loaded: it is not a Kestro settings file; nothing was "
                "written"},
        Refusal{"not JSON", 0x0103, "{\n  \"format\": \"k\u00E9",
                "refused.json was not loaded: it is not a Kestro settings file (its text breaks "
                "off at line 2, column 16); nothing was written"},
        Refusal{"empty", 0x0103, "",
                "refused.json was not loaded: it is not a Kestro settings file; nothing was "
                "written"},
        Refusal{"a slip in the middle", 0x0103, kHead + R"("settings": {} "x": 1})",
                "refused.json was not loaded: it is not a Kestro settings file; nothing was "
                "written"},
        Refusal{"newer", 0x0103, R"({"format": "kestroctl-backup", "version": 2, "settings": {}})",
                "refused.json was not loaded: it was made by a newer version of Kestro Setup; "
                "nothing was written"},
        Refusal{"bad value", 0x0103, kHead + R"("settings": {"encoder1": "1:3"}})",
                "refused.json was not loaded: it gives Encoder 1 a value this version of Kestro "
                "Setup does not know: \u201C1:3\u201D; nothing was written"},
        Refusal{"old board", 0x0101,
                kHead + R"("board": {"serial": "K0009", "version": "1.3"}, )" +
                    R"("settings": {"encoder1": "1:4", "rotary-start": "2"}})",
                "Nothing was written: this board does not admit Rotary switches starting "
                "position (needs version 1.2 or later; the board has 1.1) from refused.json. "
                "refused.json was made from K0009, version 1.3"},
        Refusal{"nothing differs", 0x0103,
                kHead + R"("board": {"serial": "K0001"}, "settings": {"encoder1": "1:1"}})",
                "The board already holds every setting of refused.json", false}),
    test::byWhat);

// With no board both buttons are disabled, and load() and save() called directly return before
// asking for a file name, as the hook that sets asked shows.
TEST_F(SettingsFile, WithoutABoardNothingIsAskedOrWritten) {
    load();
    EXPECT_FALSE(control<QPushButton>("SaveSettings")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("LoadSettings")->isEnabled());
    EXPECT_TRUE(
        control<QPushButton>("LoadSettings")->toolTip().contains("Not available: no board"));
    bool asked = false;
    window->settingsFile().askFileName = [&asked](bool, const QString&) {
        asked = true;
        return QString();
    };
    window->settingsFile().load();
    window->settingsFile().save();
    EXPECT_FALSE(asked);

    // A board plugged later enables them at the next tick.
    sim.plug(sim::saneBoard());
    window->PollDevice();
    EXPECT_TRUE(control<QPushButton>("LoadSettings")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("SaveSettings")->toolTip().contains("Not available"));
}

// What happens while a dialog runs the event loop: the board the action
// began on going (one opened since gets nothing, even one with the same
// serial number), or refusing the writes; the line and the message say
// only what is so. Saving or loading, what happens, what the line says.
using Meanwhile = std::tuple<bool, void (*)(sim::SimPlatform&, frmMain&), const char*>;

// Takes away board 1, the one the test plugged, puts a sane board with the given serial in its
// place and ticks once so the window sees both changes; the test reads the newcomer as id 2.
void swapFor(sim::SimPlatform& sim, frmMain& window, const char16_t* serial) {
    sim.unplug(1);
    sim.plug(sim::saneBoard(serial));
    window.Timer_Timer();
}

class WhileADialogIsOpen : public SettingsFile, public ::testing::WithParamInterface<Meanwhile> {};

// On a load the file already holds two settings, one of them encoder 2 at 1:4; on a save there is
// no file, so it must still be missing afterwards. meanwhile swaps or breaks the board while the
// hooked dialog is open.
TEST_P(WhileADialogIsOpen, OnlyThePressedForBoardIsWrittenAndTheWordsAreTrue) {
    const auto& [saving, happen, said] = GetParam();
    sim.plug(sim::saneBoard(u"K0001"));
    load();
    const std::string file = path("f.json");
    if (!saving)
        std::ofstream(file) << kHead + R"("settings": {"encoder2": "1:4", "pulse-width": "8ms"}})";
    answer(file);
    meanwhile = [&] { happen(sim, *window); };
    saving ? window->settingsFile().save() : window->settingsFile().load();
    // The other board keeps encoder 2 at 1:1.
    EXPECT_TRUE(!sim.plugged(2) || sim.board(2).firmware.settings[0x22] == 0x02);
    EXPECT_EQ(std::filesystem::exists(file), !saving);
    EXPECT_EQ(status(), std::string(said) + ".");
    // Every row counts as a failure, so the message repeats the line.
    EXPECT_EQ(failure.toStdString(), status());
}

// Rows in order: save with the board swapped for K0002; load with it swapped for a board of the
// same serial K0001; load with writes refused; load with the read-back refused.
INSTANTIATE_TEST_SUITE_P(
    Table, WhileADialogIsOpen,
    ::testing::Values(
        Meanwhile{true, [](sim::SimPlatform& p, frmMain& w) { swapFor(p, w, u"K0002"); },
                  "K0001 stopped answering while the dialog was open; nothing was saved"},
        Meanwhile{false, [](sim::SimPlatform& p, frmMain& w) { swapFor(p, w, u"K0001"); },
                  "K0001 stopped answering while the dialog was open; nothing was written"},
        Meanwhile{false, [](sim::SimPlatform& p, frmMain&) { p.board(1).fail.writeSetting = true; },
                  "After loading f.json, the board did not accept Encoder 2 and Pulse width"},
        Meanwhile{false, [](sim::SimPlatform& p, frmMain&) { p.board(1).fail.getFeature = true; },
                  "After loading f.json, the board did not report Encoder 2 and Pulse width "
                  "afterwards"}));

// Save proposes the board's serial number in the folder used last and gives
// a bare name its extension; Load starts there. A name the line cannot hold
// in Latin-1 keeps every letter.
TEST_F(SettingsFile, SaveProposesTheSerialInTheLastFolderAndLoadLooksThere) {
    // The serial's '/' becomes '_' in the proposed K_0001.json; the bare name gets .json appended,
    // and its ü and € must survive in the status text.
    sim.plug(sim::saneBoard(u"K/0001"));
    load();
    const std::string bare = path("pr\u00FCfung-\u20AC");
    answer(bare);
    window->settingsFile().save();
    EXPECT_EQ(proposed, "K_0001.json");
    EXPECT_TRUE(std::filesystem::exists(bare + ".json"));
    EXPECT_TRUE(window->statusText().contains(u"saved to pr\u00FCfung-\u20AC.json"));
    // The second save proposes the full path in the folder the first one used, and load then
    // offers that folder alone.
    const QString folder = QString::fromStdString(std::filesystem::path(bare).parent_path());
    window->settingsFile().save();
    EXPECT_EQ(proposed, folder + "/K_0001.json");
    window->settingsFile().load();
    EXPECT_EQ(proposed, folder);
}

} // namespace
} // namespace kestro::test
