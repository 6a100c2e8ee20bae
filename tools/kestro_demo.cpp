// The Kestro Setup window on the simulated boards of the demo, for a look at
// the lamps, the lists and a board that comes and goes without any hardware.
#include "app/start/hid_log_category.h"
#include "app/start/program_start.h"
#include "app/window/frm_main.h"
#include "logging_platform.h"
#include "sim/demo_boards.h"
#include "sim/sim_hotplug_monitor.h"

#include <QElapsedTimer>
#include <QTimer>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> application = kestro::startApplication(
        argc, argv,
        {QStringLiteral("kestro-demo"),
         QStringLiteral("Kestro Setup demo"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramStart",
                                             "The Kestro Setup window on two simulated boards, "
                                             "without any hardware. The Qt toolkit's options "
                                             "(-platform, -style \u2026) are taken as well.")),
         {QCommandLineOption(QStringLiteral("every-lamp"),
                             QString::fromUtf8(QT_TRANSLATE_NOOP(
                                 "ProgramStart", "The open board turns all 128 lamps on and off "
                                                 "at every poll, to try a screen reader under "
                                                 "load.")))}});
    kestro::routeHidLogToCategory();
    kestro::sim::SimPlatform sim;
    kestro::sim::DemoBoards boards(sim);
    if (QCoreApplication::arguments().contains(QStringLiteral("--every-lamp")))
        boards.flipEveryLamp();
    kestro::LoggingHidPlatform platform(sim);
    kestro::frmMain window(platform);
    // Nobody should take these lamps for a board on the desk.
    window.setWindowTitle(QCoreApplication::translate("ProgramStart", "%1 (demo: simulated boards)")
                              .arg(window.windowTitle()));
    window.watchHotplug(std::make_unique<kestro::sim::SimHotplugMonitor>(sim));
    window.Form_Load();
    QElapsedTimer clock;
    clock.start();
    QTimer play;
    QObject::connect(&play, &QTimer::timeout,
                     [&] { boards.advanceTo(std::chrono::milliseconds(clock.elapsed())); });
    play.start(boards.step());
    return QApplication::exec();
}
