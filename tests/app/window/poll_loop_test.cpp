// The poll loop, tick by tick, against simulated boards: what it paints,
// when it gives a board up, how it finds it again, and at what interval.
#include "app/button_test/test_report_dialog.h"
#include "config/button_test_report.h"
#include "user_input.h"
#include "window_fixture.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace kestro::test {
namespace {

using Report = std::vector<std::uint8_t>;

// Lamps 0 … 127 that are red, in order.
std::vector<int> redLamps(const LampGrid& grid) {
    std::vector<int> pressed;
    for (int k = 0; k < kLamps; ++k)
        if (grid.pressed(k))
            pressed.push_back(k);
    return pressed;
}

class PollLoop : public WindowTest {
protected:
    void SetUp() override {
        id = sim.plug(sim::saneBoard());
        load();
        ASSERT_TRUE(boardOpen());
    }
    void queue(const Report& report) { sim.queueInputReport(id, report); }
    void tick() { window->PollDevice(); }
    std::vector<int> pressedLamps() { return redLamps(lamps()); }
    // Unplugs the board and takes the tick that notices.
    void loseBoard() {
        sim.unplug(id);
        tick();
        ASSERT_FALSE(boardOpen());
    }

    sim::SimPlatform::DeviceId id = 0;
};

struct QueuedCase {
    const char* name;
    std::vector<Report> queued;
    std::vector<int> lit;  // at the tick that reads them
    std::vector<int> next; // at the tick after, with nothing queued
};

class QueuedReports : public PollLoop, public ::testing::WithParamInterface<QueuedCase> {};

// Every report of a tick is taken: a press that came and went between two
// ticks lights its lamp for one tick, then the newest report is shown.
TEST_P(QueuedReports, EveryPressOfATickLightsItsLampForOneTick) {
    for (const Report& report : GetParam().queued)
        queue(report);
    tick();
    EXPECT_EQ(pressedLamps(), GetParam().lit);
    EXPECT_EQ(interval(), 50);
    tick();
    EXPECT_EQ(pressedLamps(), GetParam().next);
}

Report lastButtonOnly() {
    Report report = sim::buttonReport({});
    report[16] = 0x80;
    return report;
}

INSTANTIATE_TEST_SUITE_P(
    Queued, QueuedReports,
    ::testing::Values(
        // One whole report is enough to paint.
        QueuedCase{"one", {sim::buttonReport({0x01})}, {0}, {0}},
        QueuedCase{"two", {sim::buttonReport({0x01}), sim::buttonReport({0x02})}, {0, 1}, {1}},
        QueuedCase{"three",
                   {sim::buttonReport({0x01}), sim::buttonReport({0x02}), lastButtonOnly()},
                   {0, 1, 127},
                   {127}},
        QueuedCase{
            "press_and_release", {sim::buttonReport({0x01}), sim::buttonReport({0x00})}, {0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// B1 pulsed twice 3 ms apart by encoder 1, B33 bouncing the same way.
TEST_F(PollLoop, TheButtonTestMarksLampsCountsAndResets) {
    const ReportTime t0 = ReportClock::now();
    const std::pair<int, std::uint8_t> reports[] = {
        {0, 0x00}, {10, 0x01}, {13, 0x00}, {15, 0x01}, {60, 0x00}};
    for (const auto& [ms, bits] : reports)
        sim.queueInputReport(id, sim::buttonReport({bits, 0, 0, 0, bits}),
                             t0 + std::chrono::milliseconds(ms));
    tick();
    EXPECT_TRUE(lamps().tried(0));
    EXPECT_FALSE(lamps().bounced(0));
    EXPECT_TRUE(lamps().bounced(32));
    EXPECT_FALSE(lamps().tried(1));
    auto* line = control<QLabel>("ButtonTestLine");
    EXPECT_EQ(line->text(), "2 of 128 buttons tried");

    // Sorted by number, not by text; named for the board; saved as the test has it.
    TestReportDialog& report = window->showTestReport();
    report.buttonTable().sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(report.buttonTable().item(0, 0)->text(), "B128");
    EXPECT_TRUE(report.windowTitle().startsWith("Test Report: K0001, version 1.3, "));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.csv"));
    QString proposed;
    report.askFileName = [&](const QString& name) {
        proposed = name;
        return path;
    };
    QTest::mouseClick(report.findChild<QPushButton*>("SaveCsv"), Qt::LeftButton);
    EXPECT_EQ(proposed, "K0001-test-" + QDate::currentDate().toString(Qt::ISODate) + ".csv");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string csv = saved.readAll().toStdString();
    const std::string expected = buttonTestCsv(window->buttonTest(), {"K0001", "1.3", {}}, {});
    // All but the time it was saved.
    EXPECT_EQ(csv.substr(csv.find("\r\nverdict,")), expected.substr(expected.find("\r\nverdict,")));
    EXPECT_NE(csv.find(",K0001,1.3,"), std::string::npos);

    // A stream of unchanged reports moves the report's count, and leaves
    // the tables alone.
    QSignalSpy refilled(report.buttonTable().model(), &QAbstractItemModel::layoutChanged);
    for (int i = 0; i < 20; ++i)
        queue(sim::buttonReport({0x00}));
    tick();
    report.refresh();
    EXPECT_TRUE(control<QLabel>("TestSummary")->text().endsWith("25 reports, 0 lost"))
        << control<QLabel>("TestSummary")->text().toStdString();
    EXPECT_EQ(refilled.count(), 0);

    QTest::mouseClick(control<QPushButton>("ResetTest"), Qt::LeftButton);
    EXPECT_FALSE(lamps().tried(0));
    EXPECT_FALSE(lamps().bounced(32));
    EXPECT_EQ(line->text(), "0 of 128 buttons tried");
}

TEST_F(PollLoop, FirstReportPaintsEveryLampAndLaterOnlyChangedBytes) {
    queue(sim::buttonReport({0x81}));
    tick();
    EXPECT_EQ(lamps().lampsPainted(), kLamps);
    EXPECT_EQ(pressedLamps(), (std::vector<int>{0, 7}));
    EXPECT_EQ(lamps().lampColor(0), QColor(0xFF, 0, 0));
    EXPECT_EQ(lamps().captionColor(7), QColor(0, 0, 0));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(lamps().lampColor(k), lamps().palette().color(QPalette::Button)) << k;
        EXPECT_EQ(lamps().captionColor(k), QColor(0x40, 0x40, 0x40)) << k;
    }
    EXPECT_EQ(window->lastButtonBytes()[0], 0x81);

    queue(sim::buttonReport({0x81}));
    tick();
    EXPECT_EQ(lamps().lampsPainted(), kLamps) << "equal report repainted";

    queue(sim::buttonReport({0x81, 0x00, 0x10}));
    tick();
    EXPECT_EQ(lamps().lampsPainted(), kLamps + 8);
    EXPECT_EQ(pressedLamps(), (std::vector<int>{0, 7, 20}));
}

TEST_F(PollLoop, PaintingClearsText2AndAnEmptyQueueLeavesEverythingAlone) {
    window->setText2("kept");
    const int opens = sim.counters().opens;
    const HidHandle reader = window->link().readHandle;
    tick(); // nothing queued
    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(window->link().readHandle, reader);
    EXPECT_EQ(sim.counters().opens, opens);
    EXPECT_EQ(lamps().lampsPainted(), 0);
    EXPECT_EQ(window->text2(), "kept");
    EXPECT_EQ(interval(), 50);

    queue(sim::buttonReport({0x00}));
    tick();
    EXPECT_EQ(window->text2(), "");
}

TEST_F(PollLoop, UnplugClosesBothHandlesAndSearchesEveryTick) {
    queue(sim::buttonReport({0x05}));
    tick();
    ASSERT_TRUE(window->session().settingsLoaded);

    loseBoard();
    EXPECT_EQ(sim.openHandles(), 0);
    EXPECT_EQ(window->link().featureHandle, kNoHandle);
    EXPECT_EQ(window->link().readHandle, kNoHandle);
    EXPECT_EQ(interval(), 250);
    EXPECT_FALSE(window->session().settingsLoaded);

    for (int i = 0; i < 3; ++i) {
        const int walks = sim.counters().setsCreated;
        tick();
        EXPECT_EQ(sim.counters().setsCreated, walks + 2) << "scan and search on every tick";
        EXPECT_FALSE(boardOpen());
    }
    EXPECT_EQ(interval(), 250);
}

TEST_F(PollLoop, ReturningBoardIsReopenedAndShownFromItsFirstReport) {
    queue(sim::buttonReport({0x05}));
    tick();
    loseBoard();

    const auto back = sim.plug(sim::saneBoard());
    tick();
    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(sim.openHandles(), 2);
    EXPECT_TRUE(window->session().settingsLoaded);
    // The interval waits for the first good read.
    EXPECT_EQ(interval(), 250);

    sim.queueInputReport(back, sim::buttonReport({0x05}));
    tick();
    EXPECT_EQ(pressedLamps(), (std::vector<int>{0, 2}));
    EXPECT_EQ(interval(), 50);
    EXPECT_TRUE(lamps().tried(0)) << "the same board back lost its marks";
}

// A board that stops answering while another with its serial number is
// attached: the search opens the other, whose test starts afresh.
TEST_F(PollLoop, TheTestKeepsToItsBoardNotToItsSerialNumber) {
    const DeviceId tested = sim.plug(sim::saneBoard());
    sim.board(id).fail = {.open = true, .read = true};
    tick();
    sim.queueInputReport(tested, sim::buttonReport({0x01}));
    tick();
    ASSERT_TRUE(lamps().tried(0));
    sim.board(id).fail = {};
    sim.board(tested).fail.read = true;
    tick();
    ASSERT_EQ(window->link().devicePath, sim::SimPlatform::pathOf(id));
    tick();
    EXPECT_FALSE(lamps().tried(0)) << "another board took the marks";
}

enum class Gone { Unplugged, Switched };

// Whichever way the board goes, its buttons leave the lamps with it: the
// next board's are unknown until it reports.
class LampsForget : public WindowTest, public ::testing::WithParamInterface<Gone> {};

TEST_P(LampsForget, TheBoardThatWentUntilTheNextReports) {
    const DeviceId other = sim.plug(sim::saneBoard(u"K0001"));
    const DeviceId first = sim.plug(sim::saneBoard(u"K0002"));
    load();
    sim.queueInputReport(first, sim::buttonReport({0x05}));
    window->PollDevice();
    ASSERT_EQ(redLamps(lamps()), (std::vector<int>{0, 2}));

    if (GetParam() == Gone::Unplugged) {
        sim.unplug(first);
        window->PollDevice();
    } else {
        pick(combo("SerNo"), QStringLiteral("K0001"));
    }
    ASSERT_TRUE(boardOpen());
    EXPECT_TRUE(redLamps(lamps()).empty());
    sim.queueInputReport(other, sim::buttonReport({0x00, 0x01}));
    window->PollDevice();
    EXPECT_EQ(redLamps(lamps()), std::vector<int>{8});
}

INSTANTIATE_TEST_SUITE_P(Ways, LampsForget, ::testing::Values(Gone::Unplugged, Gone::Switched),
                         [](const auto& info) {
                             return std::string(info.param == Gone::Unplugged ? "unplugged"
                                                                              : "switched");
                         });

TEST_F(PollLoop, FailedReadTakesTheLossPathAndReopensInTheSameTick) {
    sim.board(id).fail.read = true;
    const int opens = sim.counters().opens;
    tick();
    // Closed, then found again at once: the board is still plugged.
    EXPECT_TRUE(boardOpen());
    EXPECT_GT(sim.counters().opens, opens);
    EXPECT_EQ(sim.openHandles(), 2);
    EXPECT_EQ(interval(), 250);
}

TEST_F(PollLoop, PendingReconnectClosesAnOpenBoardAndClearsOnReopening) {
    window->session().reconnectPending = true;
    queue(sim::buttonReport({0x01}));
    const int closes = sim.counters().closes;
    tick();
    EXPECT_GE(sim.counters().closes, closes + 2);
    EXPECT_TRUE(boardOpen());
    EXPECT_EQ(sim.openHandles(), 2);
    EXPECT_FALSE(window->session().reconnectPending);
    EXPECT_EQ(interval(), 250);
}

TEST_F(PollLoop, PendingReconnectStaysWhileNoBoardCanBeOpened) {
    window->session().reconnectPending = true;
    sim.unplug(id);
    tick();
    EXPECT_FALSE(boardOpen());
    EXPECT_TRUE(window->session().reconnectPending);
}

} // namespace
} // namespace kestro::test
