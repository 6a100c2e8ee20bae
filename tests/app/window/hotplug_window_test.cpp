// Boards that come and go while the window runs, as a monitor tells of them
// or fails to; and what of the window a user can reach at its opening size.
#include "config/button_test_report.h"
#include "sim/demo_boards.h"
#include "sim/sim_hotplug_monitor.h"
#include "user_input.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <bitset>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace kestro::test {
namespace {

// Everything a board could be asked, apart from its input reports.
struct Asked {
    int opens, string42, serials, sets, gets;
    bool operator==(const Asked&) const = default;
};

class Hotplug : public WindowTest {
protected:
    void loadWatching() {
        window = std::make_unique<frmMain>(sim);
        window->watchHotplug(std::make_unique<sim::SimHotplugMonitor>(sim));
        window->Form_Load();
    }
    Asked asked(DeviceId id) {
        const sim::Board& b = sim.board(id);
        return {b.opens, b.string42Requests, b.serialRequests, b.featureSets, b.featureGets};
    }
    QStringList listed() {
        QStringList items;
        for (int i = 0; i < combo("SerNo")->count(); ++i)
            items << combo("SerNo")->itemText(i);
        return items;
    }
};

TEST_F(Hotplug, TheDemoOpensItsNewestBoardAndStaysOnItWhileTheOtherComesAndGoes) {
    sim::DemoBoards demo(sim);
    loadWatching();
    EXPECT_EQ(shown("SerNo"), "KD-0002");
    EXPECT_TRUE(control<QWidget>("Selftest")->isEnabled());
    for (int seconds : {54, 56, 61}) {
        demo.advanceTo(std::chrono::seconds(seconds));
        window->Timer_Timer();
        EXPECT_EQ(shown("SerNo"), "KD-0002") << seconds;
        EXPECT_EQ(listed().size(), seconds == 56 ? 1 : 2) << seconds;
    }
}

// The demo's KD-0002 tried for half a minute, KD-0001 opened and tried,
// then each opened again: each board's marks come back with it, the status
// line says whose they are, and Reset Test clears only the open board's.
TEST_F(Hotplug, EachBoardKeepsItsTestAcrossSwitchesAndResetClearsOnlyTheOpenOnes) {
    sim::DemoBoards demo(sim);
    loadWatching();
    int ms = 0;
    const auto play = [&](int seconds) {
        for (const int end = ms + seconds * 1000; ms < end; ms += 50) {
            demo.advanceTo(std::chrono::milliseconds(ms));
            window->Timer_Timer();
        }
    };
    const auto marks = [&] {
        std::bitset<kLamps> tried;
        for (int k = 0; k < kLamps; ++k)
            tried[static_cast<std::size_t>(k)] = lamps().tried(k);
        return tried;
    };
    const auto open = [&](const char* serial) {
        pick(combo("SerNo"), QString::fromLatin1(serial));
        window->Timer_Timer();
    };
    play(30);
    const std::bitset<kLamps> second = marks();
    ASSERT_GT(second.count(), 10u);

    open("KD-0001");
    EXPECT_TRUE(window->statusText().endsWith("The lamps show a new test of KD-0001."));
    // No more than the few reports KD-0001 queued while it was closed.
    EXPECT_LT(marks().count(), 8u);
    play(10);
    const std::bitset<kLamps> first = marks();
    ASSERT_GT(first.count(), 0u);

    open("KD-0002");
    EXPECT_TRUE(window->statusText().endsWith("The lamps show the test of KD-0002, resumed."));
    QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
    window->grab().save(QStringLiteral(KESTRO_SCREENSHOT_DIR "/board-test-resumed.png"));
    // The first tick may bring a press or two more.
    EXPECT_EQ(marks() & second, second);
    EXPECT_EQ(window->buttonTest().tried(), static_cast<int>(marks().count()));
    QTest::mouseClick(control<QPushButton>("ResetTest"), Qt::LeftButton);
    EXPECT_EQ(marks().count(), 0u);

    open("KD-0001");
    EXPECT_EQ(marks() & first, first);
    EXPECT_EQ(control<QLabel>("ButtonTestLine")->text(),
              QString::fromStdString(english(buttonTestLine(window->buttonTest()))));
}

TEST_F(Hotplug, BoardsComeAndGoInTheListWithinOneTickWhileTheOpenOneIsLeftAlone) {
    const DeviceId open = sim.plug(sim::saneBoard(u"K0001"));
    loadWatching();
    ASSERT_TRUE(boardOpen());
    const Asked before = asked(open);
    const QString status = window->statusText();

    const DeviceId second = sim.plug(sim::saneBoard(u"K0002"));
    window->Timer_Timer();
    EXPECT_EQ(listed(), (QStringList{"K0001", "K0002"}));
    EXPECT_TRUE(combo("SerNo")->isEnabled());
    EXPECT_EQ(shown("SerNo"), "K0001");
    EXPECT_EQ(window->status().attached(), 2);

    sim.unplug(second);
    window->Timer_Timer();
    EXPECT_EQ(listed(), QStringList{"K0001"});
    EXPECT_FALSE(combo("SerNo")->isEnabled());
    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(asked(open), before);
    EXPECT_EQ(window->statusText(), status);
    EXPECT_EQ(sim.board(open).fail.read, false);
}

// A monitor that never says a word: udevd stopped, a container sharing the
// host's /run/udev, Wine without WM_DEVICECHANGE.
struct DeafMonitor final : HotplugMonitor {
    bool takeChanges() override { return false; }
};

TEST_F(Hotplug, WithNothingListedEachSlowTickWalksAndFindsABoardNoMonitorToldOf) {
    window = std::make_unique<frmMain>(sim);
    window->watchHotplug(std::make_unique<DeafMonitor>());
    window->Form_Load();
    EXPECT_EQ(interval(), kRestIntervalMs);
    sim.plug(sim::saneBoard());
    window->Timer_Timer();
    EXPECT_TRUE(boardOpen());
}

// News through a descriptor, as udev's socket and the /dev watch give it.
struct PipedMonitor final : HotplugMonitor {
    explicit PipedMonitor(int fd) : fd(fd) {}
    int descriptor() const override { return fd; }
    bool takeChanges() override {
        char news[64];
        return ::read(fd, news, sizeof news) > 0;
    }
    int fd;
};

TEST_F(Hotplug, NewsThroughADescriptorMakesOneWalkPerBurstAndNoneOnceTheWindowClosed) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    const auto tell = [&] { ASSERT_EQ(::write(fds[1], "+", 1), 1); };
    sim.plug(sim::saneBoard(u"K0001"));
    window = std::make_unique<frmMain>(sim);
    window->watchHotplug(std::make_unique<PipedMonitor>(fds[0]));
    window->Form_Load();
    const int walks = sim.counters().setsCreated;
    for (int notice = 0; notice < 3; ++notice) {
        tell();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(sim.counters().setsCreated, walks) << "walked within the burst";
    QTest::qWait(300);
    EXPECT_EQ(sim.counters().setsCreated, walks + 1);

    window->close();
    const DeviceId late = sim.plug(sim::saneBoard(u"K0002"));
    tell();
    QTest::qWait(300);
    EXPECT_EQ(asked(late), (Asked{0, 0, 0, 0, 0})) << "opened after the window closed";
    window.reset();
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(Hotplug, WithoutAMonitorTheWindowWalksEveryTickAsBefore) {
    load();
    const int walks = sim.counters().setsCreated;
    window->Timer_Timer();
    EXPECT_GT(sim.counters().setsCreated, walks);
}

// Every control Tab reaches lies inside the window as it opens, the self
// diagnostic among them.
TEST_F(Hotplug, TabReachesOnlyControlsInsideTheOpeningWindow) {
    sim::Board board = sim::saneBoard();
    board.versionNumber = 0x0103; // admits the self diagnostic
    sim.plug(board);
    sim.plug(sim::saneBoard(u"K0002"));
    load();
    activate();
    const QRect inside = window->rect();
    std::set<QWidget*> reached;
    for (int press = 0; press < 80; ++press) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (!reached.insert(focus).second)
            continue;
        const QRect at(focus->mapTo(window.get(), QPoint(0, 0)), focus->size());
        EXPECT_TRUE(inside.contains(at)) << focus->objectName().toStdString();
    }
    EXPECT_TRUE(reached.count(control<QWidget>("Selftest")));
    for (const char* name : {"TestResult", "StatusLine"}) {
        const QWidget* w = control<QWidget>(name);
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size())))
            << name;
    }
}

// The focus Qt hands on from a control it disabled never lands where the
// next arrow key writes to a board; the serial list keeps it across a
// listing. Boards K0001 (and K0002, open); the one unplugged, 0 for an arrival.
using BoardFocusCase = std::tuple<int, const char*, DeviceId, const char*>;

class FocusWhenBoardsChange : public Hotplug,
                              public ::testing::WithParamInterface<BoardFocusCase> {};

TEST_P(FocusWhenBoardsChange, StaysInTheWindowWhereKeysSendNothing) {
    const auto& [boards, focused, unplugged, after] = GetParam();
    sim.plug(sim::saneBoard(u"K0001"));
    if (boards == 2)
        sim.plug(sim::saneBoard(u"K0002"));
    loadWatching();
    activate();
    control<QWidget>(focused)->setFocus(Qt::TabFocusReason);
    unplugged ? sim.unplug(unplugged) : void(sim.plug(sim::saneBoard(u"K0003")));
    window->Timer_Timer();
    EXPECT_EQ(window->focusWidget() ? window->focusWidget()->objectName() : "nowhere", after);
    if (window->focusWidget() != &lamps())
        return; // an arrow in the serial list picks a board, and reads it
    const int sent = sim.counters().featureReportsSent;
    QTest::keyClick(window->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(sim.counters().featureReportsSent, sent);
}

INSTANTIATE_TEST_SUITE_P(Table, FocusWhenBoardsChange,
                         ::testing::Values(BoardFocusCase{2, "SerNo", 1, "LampGrid"},
                                           BoardFocusCase{2, "SerNo", 0, "SerNo"},
                                           BoardFocusCase{2, "Enc1", 2, "LampGrid"},
                                           BoardFocusCase{1, "Enc1", 1, "LampGrid"}));

} // namespace
} // namespace kestro::test
