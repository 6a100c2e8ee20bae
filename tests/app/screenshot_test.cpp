// Pictures of the window for a human eye: a board with buttons held, each
// thing the status line can say, and the settings file's dialogs. They
// assert that the pictures were written, and that a long status line shows
// whole.
#include "app/help_about.h"
#include "app/settings_file_actions.h"
#include "app/test_report_dialog.h"
#include "sim/sim_hotplug_monitor.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>

namespace kestro::test {
namespace {

bool saveShot(QWidget& widget, const char* file) {
    QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
    return widget.grab().save(QStringLiteral(KESTRO_SCREENSHOT_DIR "/") + file);
}

using Screenshot = WindowTest;

TEST_F(Screenshot, BoardWithButtonsHeld) {
    sim.plug(sim::saneBoard(u"K0001"));
    // Start-up opens the last board listed.
    const auto shown = sim.plug(sim::saneBoard(u"K0002"));
    load();
    sim.queueInputReport(shown,
                         sim::buttonReport({0x81, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}));
    window->PollDevice();
    ASSERT_TRUE(lamps().pressed(0));
    EXPECT_TRUE(saveShot(*window, "board-buttons.png"));
}

// The button test: B1 and B2 pulsed by encoder 1, B3 bouncing (3 ms, 2 ms
// up, then held 40 ms), B5 pressed for 8 ms within the tick and still lit,
// B17 held; then the report of it.
TEST_F(Screenshot, ButtonTestMarksAndReport) {
    sim::Board board = sim::saneBoard();
    for (int n = 2; n <= 16; ++n)
        board.firmware.settings[static_cast<std::size_t>(30 + 2 * n)] = 0x00; // off
    board.firmware.settings[32] = 0x02;                                       // encoder 1 at 1:1
    const auto id = sim.plug(board);
    load();
    const ReportTime t0 = ReportClock::now();
    const auto at = [&](int ms) { return t0 + std::chrono::milliseconds(ms); };
    const std::pair<int, std::uint8_t> reports[] = {
        {0, 0x00},  {10, 0x01}, {18, 0x00}, {30, 0x02}, {38, 0x00}, {40, 0x04},
        {43, 0x00}, {45, 0x04}, {85, 0x00}, {90, 0x10}, {98, 0x00}, {100, 0x00}};
    for (const auto& [ms, byte0] : reports)
        sim.queueInputReport(id, sim::buttonReport({byte0, 0x00, 0x01}), at(ms));
    window->PollDevice();
    ASSERT_TRUE(lamps().pressed(4));
    EXPECT_TRUE(saveShot(*window, "button-test-lamps.png"));
    TestReportDialog& report = window->showTestReport();
    EXPECT_TRUE(saveShot(report, "button-test-report.png"));
}

// The screen's name (the screens ctest gives are named by their size) and
// its scale, as "1920x1080-150".
QString screenName(const QScreen& screen) {
    return screen.name() + QStringLiteral("-%1").arg(qRound(screen.devicePixelRatio() * 100));
}

// Lamps 1, 8 and 17 lit and the keyboard on lamp 10, in the desktop's
// palette and in a dark one, as the window opens and grown to fill the
// screen (ctest also runs this on a 1920 x 1080 screen at 100, 150 and 200 %).
TEST_F(Screenshot, LampsInALightAndADarkPaletteOpenedAndGrown) {
    const auto id = sim.plug(sim::saneBoard());
    load();
    sim.queueInputReport(id, sim::buttonReport({0x81, 0x00, 0x01}));
    window->PollDevice();
    lamps().setFocus(Qt::TabFocusReason);
    lamps().setCurrentLamp(9);
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    for (const bool grown : {false, true}) {
        if (grown) {
            const double opened = window->zoom();
            window->showMaximized();
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->zoom() > opened; }));
        }
        const QString name = QStringLiteral("palette-%1-%2-")
                                 .arg(screenName(*window->screen()), grown ? "grown" : "opened");
        window->setPalette(QPalette());
        EXPECT_TRUE(saveShot(*window, qPrintable(name + "light.png")));
        window->setPalette(dark);
        EXPECT_TRUE(saveShot(*window, qPrintable(name + "dark.png")));
    }
}

// A desktop font 1.6 times the usual size (as qt6ct sets larger ones), and
// the help that F1 opens.
TEST_F(Screenshot, LargeDesktopFontAndHelpAbout) {
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.6);
    QApplication::setFont(large);
    sim.plug(sim::saneBoard());
    load();
    EXPECT_TRUE(saveShot(*window, "large-font.png"));
    QApplication::setFont(usual);
    const std::unique_ptr<QMessageBox> help(helpAbout(window.get()));
    help->show();
    EXPECT_TRUE(saveShot(*help, "help-about.png"));
}

// On the screen it is given (ctest also gives it 1600 x 1000 at 150 % and
// 1024 x 600 at 200 %) the window fits. Where it could shrink to fit, every
// control shows above the status line as it opens; where even the smallest
// zoom is too large, every control Tab reaches scrolls into sight.
TEST_F(Screenshot, EveryControlInSightOnTheScreenGiven) {
    sim.plug(sim::saneBoard());
    load();
    // Frame and all, so the status line at the bottom edge is in sight.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    activate();
    auto* area = control<QScrollArea>("ScrollArea");
    const auto inSight = [area](QWidget* w, const QRect& part) {
        const QRect shown(w->mapTo(area->viewport(), part.topLeft()), part.size());
        return area->viewport()->rect().contains(shown);
    };
    const QString shot = QStringLiteral("in-sight-") + screenName(*window->screen()) + ".png";
    if (window->zoom() > kSmallestZoom) {
        for (QWidget* w : area->widget()->findChildren<QWidget*>())
            if (w->isVisibleTo(area->widget())) {
                EXPECT_TRUE(inSight(w, w->rect())) << w->objectName().toStdString();
            }
        EXPECT_TRUE(saveShot(*window, qPrintable(shot)));
        return;
    }
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (QWidget* w = first;;) {
        // The lamp grid is taller than the screen: its current lamp shows.
        const QRect part = w == &lamps() ? lamps().lampRect(lamps().currentLamp()) : w->rect();
        EXPECT_TRUE(inSight(w, part)) << w->objectName().toStdString();
        QTest::keyClick(w, Qt::Key_Tab);
        QCoreApplication::processEvents();
        w = QApplication::focusWidget();
        if (w == first)
            break;
    }
    lamps().setFocus(Qt::TabFocusReason);
    lamps().setCurrentLamp(kLamps - 1);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(saveShot(*window, qPrintable(shot)));
}

TEST_F(Screenshot, PermissionHint) {
    sim::Board board = sim::saneBoard();
    board.fail.accessDenied = true;
    board.node = "/dev/hidraw3";
    sim.plug(board);
    load();
    ASSERT_FALSE(window->permissionHint().isEmpty());
    EXPECT_TRUE(saveShot(*window, "permission-hint.png"));
}

TEST_F(Screenshot, LoadConfirmation) {
    sim.plug(sim::saneBoard());
    load();
    std::unique_ptr<QMessageBox> box(SettingsFileActions::confirmation(
        window.get(), QStringLiteral("K0001"), QStringLiteral("k1.json"),
        {QString::fromUtf8("Encoder 2: 1:1 \u2192 1:4"),
         QString::fromUtf8("Pulse width: 48 ms \u2192 200 ms"),
         QString::fromUtf8("Rotary switches starting position: 8 \u2192 Auto")}));
    box->show();
    EXPECT_TRUE(saveShot(*box, "load-confirmation.png"));
    EXPECT_TRUE(saveShot(*window, "settings-file-buttons.png"));
}

TEST_F(Screenshot, StatusLineStates) {
    window = std::make_unique<frmMain>(sim);
    window->watchHotplug(std::make_unique<sim::SimHotplugMonitor>(sim));
    EXPECT_TRUE(saveShot(*window, "status-looking.png"));
    window->Form_Load();
    EXPECT_TRUE(saveShot(*window, "status-no-board.png"));

    const DeviceId first = sim.plug(sim::saneBoard(u"K0001"));
    window->Timer_Timer();
    const DeviceId second = sim.plug(sim::saneBoard(u"K0002"));
    window->Timer_Timer();
    EXPECT_TRUE(saveShot(*window, "status-open.png"));

    combo("Enc5")->setCurrentIndex(2);
    emit combo("Enc5")->activated(2);
    EXPECT_TRUE(saveShot(*window, "status-written.png"));
    sim.board(first).fail.setFeature = true;
    emit combo("Enc5")->activated(2);
    EXPECT_TRUE(saveShot(*window, "status-refused.png"));

    sim.unplug(first);
    sim.unplug(second);
    window->Timer_Timer();
    EXPECT_TRUE(saveShot(*window, "status-lost.png"));

    sim::Board silent = sim::saneBoard(u"K0003");
    silent.fail.getFeature = true;
    sim.plug(silent);
    window->Timer_Timer();
    EXPECT_TRUE(saveShot(*window, "status-unanswered.png"));

    // A message longer than the line's two lines shows whole.
    window->session().status.setActionMessage(
        "Nothing was written: this board does not admit Rotary switches starting position (needs "
        "version 1.2 or later; the board has 1.1) from a-long-name-for-the-bench-panel.json");
    QTest::qWait(100); // the scroll bars follow the new layout
    auto* line = control<QLabel>("StatusLine");
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_TRUE(saveShot(*window, "status-long.png"));
}

} // namespace
} // namespace kestro::test
