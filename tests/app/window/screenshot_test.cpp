// Pictures of the window for a human eye: a board with buttons held, each
// thing the status line can say, and the settings file's dialogs. They
// assert that the pictures were written, and that a long status line shows
// whole.
#include "app/button_test/test_report_dialog.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_grid_accessible.h"
#include "app/window/help_about.h"
#include "config/button_test_verdicts.h"
#include "sim/demo_boards.h"
#include "sim/sim_hotplug_monitor.h"
#include "window_fixture.h"

#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolTip>
#include <fstream>

namespace kestro::test {
namespace {

bool saveShot(QWidget& widget, const char* file) {
    // A status line that has grown for a longer message is laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
    return widget.grab().save(QStringLiteral(KESTRO_SCREENSHOT_DIR "/") + file);
}

using Screenshot = WindowTest;

QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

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

// The button test: encoder 1 stepping B1, B2, B1 in 8 ms pulses (one step
// against the turn, all too short for a game), B3 bouncing (3 ms, 2 ms up,
// then held 40 ms), B9 and B12 always pressed together, B5 pressed for 8 ms
// within the tick and still lit, B17 held; then the report of it.
TEST_F(Screenshot, ButtonTestMarksAndReport) {
    sim::Board board = sim::saneBoard();
    for (int n = 2; n <= 16; ++n)
        board.firmware.settings[static_cast<std::size_t>(30 + 2 * n)] = 0x00; // off
    board.firmware.settings[32] = 0x02;                                       // encoder 1 at 1:1
    const auto id = sim.plug(board);
    load();
    const ReportTime t0 = ReportClock::now();
    const auto at = [&](int ms) { return t0 + std::chrono::milliseconds(ms); };
    struct Held {
        int ms;
        std::uint8_t b1to8, b9to16, b17to24;
    };
    const Held reports[] = {{0, 0, 0, 0},   {10, 0x01, 0, 0},  {18, 0, 0, 0},  {30, 0x02, 0, 0},
                            {38, 0, 0, 0},  {50, 0x01, 0, 0},  {58, 0, 0, 0},  {60, 0x04, 0, 0},
                            {63, 0, 0, 0},  {65, 0x04, 0, 0},  {105, 0, 0, 0}, {110, 0, 0x09, 0},
                            {160, 0, 0, 0}, {300, 0, 0x09, 0}, {350, 0, 0, 0}, {500, 0, 0x09, 0},
                            {550, 0, 0, 0}, {600, 0x10, 0, 0}, {608, 0, 0, 0}, {620, 0, 0, 0x01}};
    for (const Held& r : reports)
        sim.queueInputReport(id, sim::buttonReport({r.b1to8, r.b9to16, r.b17to24}), at(r.ms));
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

// The button test's marks in the desktop's palette and in a dark one: B1-B8
// and B17 tried, B3 bounced (3 ms, up 2 ms, held), B1, B8 and B17 held
// now, B9-B16 untried; the keyboard on lamp 10; as the window opens and
// grown to fill the screen (ctest also runs this on a 1920 x 1080 screen at
// 100, 150 and 200 %).
TEST_F(Screenshot, LampsInALightAndADarkPaletteOpenedAndGrown) {
    sim::Board board = sim::saneBoard();
    for (int n = 1; n <= 16; ++n)
        board.firmware.settings[static_cast<std::size_t>(30 + 2 * n)] = 0x00; // off
    const auto id = sim.plug(board);
    load();
    const ReportTime t0 = ReportClock::now();
    const std::tuple<int, std::uint8_t, std::uint8_t> reports[] = {
        {0, 0x00, 0x00}, {10, 0xFF, 0x01}, {13, 0xFB, 0x01}, {15, 0xFF, 0x01}, {80, 0x81, 0x01}};
    for (const auto& [ms, b1to8, b17to24] : reports)
        sim.queueInputReport(id, sim::buttonReport({b1to8, 0x00, b17to24}),
                             t0 + std::chrono::milliseconds(ms));
    window->PollDevice();
    window->PollDevice();
    ASSERT_TRUE(lamps().bounced(2));
    lamps().setFocus(Qt::TabFocusReason);
    lamps().setCurrentLamp(9);
    const QPalette dark = darkPalette();
    for (const bool grown : {false, true}) {
        if (grown) {
            const double opened = window->zoom();
            window->showMaximized();
            // A screen too small for the smallest readable zoom (200 % on full
            // HD) keeps it, and the window scrolls.
            EXPECT_TRUE(opened == kSmallestZoom ||
                        QTest::qWaitFor([&] { return window->zoom() > opened; }));
        }
        const QString name = QStringLiteral("palette-%1-%2-")
                                 .arg(screenName(*window->screen()), grown ? "grown" : "opened");
        window->setPalette(QPalette());
        EXPECT_TRUE(saveShot(*window, qPrintable(name + "light.png")));
        window->setPalette(dark);
        EXPECT_TRUE(saveShot(*window, qPrintable(name + "dark.png")));
    }
}

// The demo's board as Linux shows it to games: the line below the self
// diagnostic, and the mark on the lamps of buttons 81 to 128.
TEST_F(Screenshot, WhatGamesSee) {
    sim::DemoBoards demo(sim);
    load();
    EXPECT_EQ(control<QLabel>("GamesLine")->text(),
              QString::fromUtf8("Games see buttons 1–80 of 128 (the Linux joystick interface "
                                "stops at 80)."));
    EXPECT_FALSE(lamps().hiddenFromGames(79));
    EXPECT_TRUE(lamps().hiddenFromGames(80));
    EXPECT_TRUE(saveShot(*window, "games-line.png"));
    // The board as Windows shows it, under a name Windows kept for its IDs.
    sim.board(2).games = {
        GameView::System::Windows, {}, false, {}, false, "Old Panel", "HKCU\\K", "Kestro 128", {}};
    window->session().lookAtGames();
    EXPECT_FALSE(lamps().hiddenFromGames(80));
    EXPECT_TRUE(saveShot(*window, "games-line-windows.png"));
}

// The demo's first minute, tick by tick: every mark on the lamps and every
// verdict in the report.
TEST_F(Screenshot, TheDemosFirstMinute) {
    sim::DemoBoards demo(sim);
    load();
    for (int ms = 0; ms < 60000; ms += 50) {
        demo.advanceTo(std::chrono::milliseconds(ms));
        window->Timer_Timer();
    }
    EXPECT_TRUE(lamps().bounced(36));
    EXPECT_FALSE(lamps().tried(40));
    // B81 on reached no game, and B90 was never pressed: measured, not
    // said. Encoder 2 turned one way only: B3 reached games, B4 was not pressed.
    // B128's press, the minute's last, is judged once the next report comes.
    EXPECT_TRUE(control<QLabel>("GamesLine")
                    ->accessibleName()
                    .startsWith(QString::fromUtf8(
                        "Games received 64 of the 110 buttons pressed: B81–B89 and B91–B127 "
                        "never reach them.")));
    EXPECT_FALSE(lamps().neverReachedGames(79));
    EXPECT_TRUE(lamps().neverReachedGames(80));
    EXPECT_FALSE(lamps().neverReachedGames(89));
    EXPECT_TRUE(lampDescription(lamps(), 80).endsWith("its presses reached no game"));
    EXPECT_TRUE(saveShot(*window, "demo-minute.png"));
    window->setPalette(darkPalette());
    EXPECT_TRUE(saveShot(*window, "demo-minute-dark.png"));
    window->setPalette(QPalette());
    // The pointer resting on B37 gives its figures.
    QWidget* frame = lamps().parentWidget();
    const QPoint over = lamps().lampRect(36).center();
    QHelpEvent rest(QEvent::ToolTip, over, frame->mapToGlobal(over));
    QApplication::sendEvent(frame, &rest);
    EXPECT_EQ(QToolTip::text(), "B37\nPresses: 6\nLengths: 2.0 to 175.0 ms\nBounces: 3");
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->objectName() == "qtooltip_label") {
            EXPECT_TRUE(saveShot(*tip, "demo-lamp-tooltip.png"));
        }
    }
    TestReportDialog& report = window->showTestReport();
    std::vector<VerdictKind> kinds;
    for (const Verdict& verdict : wiringVerdicts(window->buttonTest()))
        kinds.push_back(verdict.kind);
    EXPECT_EQ(kinds, (std::vector{VerdictKind::NeverAlone, VerdictKind::AgainstTheTurn,
                                  VerdictKind::TooShort, VerdictKind::Bounce}));
    EXPECT_TRUE(saveShot(report, "demo-report.png"));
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
        QStringLiteral("k1.json was made from KD-0002, version 1.3."),
        {QString::fromUtf8("Encoder 2: 1:1 \u2192 1:4"),
         QString::fromUtf8("Pulse width: 48 ms \u2192 200 ms"),
         QString::fromUtf8("Rotary switches starting position: 8 \u2192 Auto")}));
    box->show();
    EXPECT_TRUE(saveShot(*box, "load-confirmation.png"));
    EXPECT_TRUE(saveShot(*window, "settings-file-buttons.png"));
}

// The line through a session: the open board going and another opened, a
// failed Load, the self diagnostic, and the first board back; the badge
// beside the serial list shows the open board throughout.
TEST_F(Screenshot, StatusLineNewsAndTheOpenBoard) {
    window = std::make_unique<frmMain>(sim);
    window->watchHotplug(std::make_unique<sim::SimHotplugMonitor>(sim));
    window->Form_Load();
    const DeviceId first = sim.plug(sim::saneBoard(u"KD-0001"));
    window->Timer_Timer();
    const DeviceId second = sim.plug(sim::saneBoard(u"KD-0002"));
    window->Timer_Timer();
    sim.unplug(first);
    window->Timer_Timer();
    EXPECT_TRUE(saveShot(*window, "news-switch.png"));
    const std::string file = ::testing::TempDir() + "kestro-news-other.json";
    std::ofstream(file) << R"({"format": "other"})";
    window->settingsFile().askFileName = [&](bool, const QString&) {
        return QString::fromStdString(file);
    };
    window->settingsFile().showFailure = [](bool, const QString&) {};
    window->settingsFile().load();
    EXPECT_TRUE(saveShot(*window, "news-failed-load.png"));
    sim.board(second).firmware.selfTestByte1 = 17;
    QTest::mouseClick(control<QPushButton>("Selftest"), Qt::LeftButton);
    EXPECT_TRUE(saveShot(*window, "news-self-test.png"));
    sim.plug(sim::saneBoard(u"KD-0001"));
    window->Timer_Timer();
    EXPECT_EQ(control<QLabel>("OpenBoard")->text(), "KD-0002");
    EXPECT_TRUE(saveShot(*window, "news-board-back.png"));
    window->setPalette(QPalette(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A)));
    EXPECT_TRUE(saveShot(*window, "news-board-back-dark.png"));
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
    window->session().status.setNews({UserText::verbatim(
        "Nothing was written: this board does not admit Rotary switches starting position "
        "(needs version 1.2 or later; the board has 1.1) from "
        "a-long-name-for-the-bench-panel.json.")});
    QTest::qWait(100); // the scroll bars follow the new layout
    auto* line = control<QLabel>("StatusLine");
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_TRUE(saveShot(*window, "status-long.png"));
}

} // namespace
} // namespace kestro::test
