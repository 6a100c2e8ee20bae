// Boards that come and go while the window runs, as the simulator's monitor
// tells of them; and what of the window a user can reach at its opening size.
#include "sim/sim_hotplug_monitor.h"
#include "window_fixture.h"

#include <QApplication>
#include <set>

namespace kestro::test {
namespace {

// Everything a board could be asked, apart from its input reports.
struct Asked {
    // Counts taken from the simulated board; the defaulted == compares all five, so one check
    // shows the open board was asked nothing more.
    int opens, string42, serials, sets, gets;
    bool operator==(const Asked&) const = default;
};

class Hotplug : public WindowTest {
protected:
    // Like load(), but gives the window a SimHotplugMonitor on the same simulator before
    // Form_Load, so it learns of boards through the monitor.
    void loadWatching() {
        window = std::make_unique<frmMain>(sim);
        window->watchHotplug(std::make_unique<sim::SimHotplugMonitor>(sim));
        window->Form_Load();
    }
    Asked asked(DeviceId id) {
        const sim::Board& b = sim.board(id);
        return {b.opens, b.string42Requests, b.serialRequests, b.featureSets, b.featureGets};
    }
    // The SerNo combo's entries in their order.
    QStringList listed() {
        QStringList items;
        for (int i = 0; i < combo("SerNo")->count(); ++i)
            items << combo("SerNo")->itemText(i);
        return items;
    }
};

// A second board appears in SerNo after one tick and leaves after another; the combo is enabled
// only while it lists two, and the open board sees no new open, string, serial or feature request
// while the status text stays the same.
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

// setsCreated counts the simulator's device walks: with a monitor and no board, ten ticks add
// none, and one tick after a plug opens the board.
TEST_F(Hotplug, WithNoBoardNothingIsWalkedUntilOneArrivesAndThenAtOnce) {
    loadWatching();
    const int walks = sim.counters().setsCreated;
    for (int t = 0; t < 10; ++t)
        window->Timer_Timer();
    EXPECT_EQ(sim.counters().setsCreated, walks);
    EXPECT_EQ(window->status().state(), StatusState::NoBoard);

    sim.plug(sim::saneBoard());
    window->Timer_Timer();
    EXPECT_TRUE(boardOpen());
}

// The contrast case: with no monitor a single tick already adds a walk.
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
    // A second board keeps SerNo enabled, so Tab can reach it too.
    sim.plug(sim::saneBoard(u"K0002"));
    load();
    activate();
    const QRect inside = window->rect();
    std::set<QWidget*> reached;
    // 80 presses from the focused widget, or the window when none has focus; only the first visit
    // of each widget is checked, by its top-left mapped into the window and its size.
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
    // These two are checked for position only, whether or not Tab reaches them.
    for (const char* name : {"TestResult", "StatusLine"}) {
        const QWidget* w = control<QWidget>(name);
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size())))
            << name;
    }
}

} // namespace
} // namespace kestro::test
