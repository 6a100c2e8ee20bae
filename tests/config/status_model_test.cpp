// What the status line says in each state, read from the model that the
// session and the poll loop feed, on simulated boards.
#include "config/board_help.h"
#include "config/permission_hint.h"
#include "config/poll_loop.h"
#include "fake_poll_view.h"
#include "session_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace kestro::test {
namespace {

// One scenario: boards plugs simulated boards before the search, then, if set, acts afterwards;
// the state, status text and English help are what must result.
struct StatusCase {
    const char* name;
    std::function<void(sim::SimPlatform&)> boards;
    // What happens after start-up; may be empty.
    std::function<void(FakeView&, PollLoop&, sim::SimPlatform&, FakeSerialList&)> then;
    StatusState state;
    std::string text;
    // What the window shows over the lamps; empty where it shows nothing.
    std::string help = {};
};

void pickEncoder5(FakeView& view, PollLoop&, sim::SimPlatform&, FakeSerialList&) {
    view.pick(encControl(5), 2);
}

// K0001 is plugged before K0002; the TwoBoards case shows that the later one, K0002, is the board
// opened.
void plugTwo(sim::SimPlatform& p) {
    p.plug(sim::saneBoard(u"K0001"));
    p.plug(sim::saneBoard(u"K0002"));
}

const StatusCase kCases[] = {
    {"NoBoard",
     [](sim::SimPlatform&) {},
     {},
     StatusState::NoBoard,
     "No Kestro board found: plug one in.",
     english(noBoardHelp())},
    {"OneBoard",
     [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); },
     {},
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached."},
    {"TwoBoards",
     [](sim::SimPlatform& p) {
         p.plug(sim::saneBoard(u"K0001"));
         p.plug(sim::saneBoard(u"K0002"));
     },
     {},
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0002, version 1.3. 2 boards attached."},
    {"VersionUnknown",
     [](sim::SimPlatform& p) {
         // A failing manufacturer string read makes the version show as unknown while the board
         // still opens.
         sim::Board board = sim::saneBoard();
         board.fail.manufacturer = true;
         p.plug(board);
     },
     {},
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version unknown. 1 board attached."},
    {"SettingWritten", [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); }, pickEncoder5,
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. Encoder 5 set to 1:2."},
    {"SettingRefused", [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); },
     [](FakeView& view, PollLoop& poll, sim::SimPlatform& p, FakeSerialList& serNo) {
         // The board plugged first is addressed as 1; its writes now fail, so the status reports
         // the refusal instead of the new value.
         p.board(1).fail.setFeature = true;
         pickEncoder5(view, poll, p, serNo);
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. The board did not accept "
     "encoder 5."},
    {"SettingsUnanswered",
     [](sim::SimPlatform& p) { p.board(p.plug(sim::saneBoard())).fail.getFeature = true; },
     {},
     StatusState::SettingsUnanswered,
     "Open: Kestro 128, serial K0001, version 1.3. The board does not answer its settings "
     "requests: unplug it and plug it in again. 1 board attached."},
    {"BoardLost", [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); },
     [](FakeView& view, PollLoop& poll, sim::SimPlatform& p, FakeSerialList& serNo) {
         // After the unplug, two polls bring the state to BoardLost, and the write's news is no
         // longer shown.
         pickEncoder5(view, poll, p, serNo);
         p.unplug(1);
         poll.PollDevice();
         poll.PollDevice();
     },
     StatusState::BoardLost, "Board K0001 stopped answering: looking for a board\u2026"},
    {"LostBoardBackOpen", [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); },
     [](FakeView&, PollLoop& poll, sim::SimPlatform& p, FakeSerialList&) {
         // One failed read followed by a poll leaves the board open with no news.
         p.board(1).fail.read = true;
         poll.PollDevice();
     },
     StatusState::BoardOpen, "Open: Kestro 128, serial K0001, version 1.3. 1 board attached."},
    {"OpenBoardUnpluggedAnotherOpened", plugTwo,
     [](FakeView&, PollLoop& poll, sim::SimPlatform& p, FakeSerialList&) {
         // The open board is K0002; unplugging it and one poll opens K0001 and says so.
         p.unplug(2);
         poll.PollDevice();
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. K0002 was unplugged; K0001 "
     "is open now."},
    {"TestOfTheOtherBoardShown", plugTwo,
     [](FakeView&, PollLoop& poll, sim::SimPlatform& p, FakeSerialList&) {
         p.unplug(2);
         poll.PollDevice();
         // The second poll adds news of a lamp test of K0001 after the switch news.
         poll.PollDevice();
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. K0002 was unplugged; K0001 "
     "is open now. The lamps show a new test of K0001."},
    {"SwitchNewsGivesWayToAWrite", plugTwo,
     [](FakeView& view, PollLoop& poll, sim::SimPlatform& p, FakeSerialList& serNo) {
         p.unplug(2);
         poll.PollDevice();
         // A write after the switch replaces the switch news.
         pickEncoder5(view, poll, p, serNo);
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. Encoder 5 set to 1:2."},
    {"WantedBoardBack", plugTwo,
     [](FakeView&, PollLoop& poll, sim::SimPlatform& p, FakeSerialList&) {
         p.unplug(2);
         poll.PollDevice();
         // K0002 coming back does not reopen it: K0001 stays open and the user is told to pick
         // K0002.
         p.plug(sim::saneBoard(u"K0002"));
         poll.devicesChanged();
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 2 boards attached. K0002 is back: pick it in "
     "the serial list."},
    {"PickedBoardGone", plugTwo,
     [](FakeView&, PollLoop&, sim::SimPlatform& p, FakeSerialList& serNo) {
         // Serial list item 0 is the unplugged K0001, so picking it ends in SwitchFailed.
         p.unplug(1);
         serNo.pick(0);
     },
     StatusState::SwitchFailed, "Board K0001 could not be opened: looking for a board\u2026"},
    {"RefusalOutlivesALaterWrite", [](sim::SimPlatform& p) { p.plug(sim::saneBoard()); },
     [](FakeView& view, PollLoop&, sim::SimPlatform& p, FakeSerialList&) {
         p.board(1).fail.setFeature = true;
         view.pick(encControl(5), 2);
         // Clearing the fault and writing encoder 6 puts the success first, and the earlier
         // refusal stays after it.
         p.board(1).fail.setFeature = false;
         view.pick(encControl(6), 3);
     },
     StatusState::BoardOpen,
     "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. Encoder 6 set to 1:4. The "
     "board did not accept encoder 5."},
    {"AccessRefused",
     [](sim::SimPlatform& p) {
         sim::Board board = sim::saneBoard();
         board.fail.accessDenied = true;
         // The node is set so the help can name it; the expected help is the permission hint for
         // that node and product 0x1140.
         board.node = "/dev/hidraw3";
         p.plug(board);
     },
     {},
     StatusState::AccessRefused,
     "A Kestro board is plugged in, but the system refused access to it.",
     permissionHintText(RefusedBoard{"sim:1", "/dev/hidraw3", 0x1140})},
};

class StatusWords : public SessionTest, public ::testing::WithParamInterface<StatusCase> {
protected:
    // Declared before poll, so it is built first; poll is then built from the fixture's link and
    // session and this view.
    FakePollView pollView{view};
    PollLoop poll{link, session, pollView};
};

TEST_P(StatusWords, StateAndText) {
    // No search has run yet, so the status is still Looking.
    EXPECT_EQ(session.status.state(), StatusState::Looking);
    GetParam().boards(platform);
    poll.searchForBoard();
    if (GetParam().then)
        GetParam().then(view, poll, platform, serNo);
    EXPECT_EQ(session.status.state(), GetParam().state);
    EXPECT_EQ(session.status.text(), GetParam().text);
    EXPECT_EQ(english(session.status.help()), GetParam().help);
}

// Each case name becomes the test's name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Status, StatusWords, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The self diagnostic's result takes the place of older news; a refusal that
// still holds stays.
TEST_F(SessionTest, SelfTestNewsReplacesAFailedLoadAndARefusalStays) {
    const auto id = platform.plug(sim::saneBoard());
    // The board's self-test answers with byte 17, which the status shows as B17.
    platform.board(id).firmware.selfTestByte1 = 17;
    start();
    // A failing writeSetting makes the pick a refusal. The verbatim load news is then set, and
    // Selftest_Click replaces that news but not the refusal, which ends the text.
    platform.board(id).fail.writeSetting = true;
    view.pick(encControl(5), 2);
    session.status.setNews(
        {UserText::verbatim("k1.json was not loaded: it is not a Kestro settings file.")});
    session.Selftest_Click();
    EXPECT_EQ(session.status.text(),
              "Open: Kestro 128, serial K0001, version 1.3. 1 board attached. The self diagnostic "
              "of K0001 failed on B17. The board did not accept encoder 5.");
}

TEST(StatusModel, AnActionMessageStaysWithItsBoardOnly) {
    StatusModel status;
    int changes = 0;
    status.onChange = [&] { ++changes; };
    // boardOpened, setNews and the second boardOpened each call onChange once, three changes in
    // all; opening K2 drops the message set while K1 was open.
    status.boardOpened({"Kestro 128", "K1", "1.3"});
    status.setNews({UserText::verbatim("Settings loaded from k1.json.")});
    EXPECT_EQ(status.text(), "Open: Kestro 128, serial K1, version 1.3. Settings loaded from "
                             "k1.json.");
    status.boardOpened({"Kestro 128", "K2", "1.3"});
    EXPECT_EQ(status.actionMessage(), "");
    EXPECT_EQ(changes, 3);
}

TEST(PermissionHint, SaysWhetherTheRuleIsInstalledAndNamesNoReadme) {
    const auto dir = std::filesystem::temp_directory_path() / "kestro-rules-test";
    std::filesystem::create_directories(dir / "lib");
    std::filesystem::create_directories(dir / "etc");
    // A rule left in etc by an earlier run is removed, so the first hint sees it missing.
    std::filesystem::remove(dir / "etc" / kUdevRuleName);
    const std::vector<std::string> dirs{(dir / "lib").string(), (dir / "etc").string()};
    const RefusedBoard board{"/sys/x", "/dev/hidraw3", 0x1140};

    const std::string missing = permissionHintText(board, dirs);
    std::ofstream(dir / "etc" / kUdevRuleName) << "# rule\n";
    const std::string installed = permissionHintText(board, dirs);
    // The folder is removed before the checks, which only read the two strings.
    std::filesystem::remove_all(dir);

    for (const std::string& hint : {missing, installed}) {
        EXPECT_NE(hint.find("/dev/hidraw3"), std::string::npos) << hint;
        EXPECT_EQ(hint.find("README"), std::string::npos) << hint;
    }
#ifndef _WIN32
    // Off Windows, the hint names the rule and the reload commands when the rule is missing, and
    // once it is installed it only asks for a replug, with no sudo.
    EXPECT_NE(missing.find("install the udev rule 60-kestro-setup.rules"), std::string::npos)
        << missing;
    EXPECT_NE(missing.find("udevadm control --reload-rules && sudo udevadm trigger"),
              std::string::npos)
        << missing;
    EXPECT_NE(installed.find("the udev rule is installed: unplug and replug the board."),
              std::string::npos)
        << installed;
    EXPECT_EQ(installed.find("sudo"), std::string::npos) << installed;
#endif
}

} // namespace
} // namespace kestro::test
