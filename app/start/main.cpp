// Kestro Setup: the window on the system's HID stack, every call passing
// through the logging decorator so that the debug category can show it.
#include "app/start/hid_log_category.h"
#include "app/start/program_start.h"
#include "app/start/report_render.h"
#include "app/window/frm_main.h"
#include "logging_platform.h"
#include "system_platform.h"

int main(int argc, char* argv[]) {
    // kestroctl's report, drawn without a window.
    if (const std::optional<int> status = kestro::renderReportIfAsked(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> application = kestro::startApplication(
        argc, argv,
        {QStringLiteral("kestro-setup"), QStringLiteral("Kestro Setup"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramStart",
                                             "Configures and tests Kestro USB button-box "
                                             "boards. The Qt toolkit's options (-platform, "
                                             "-style \u2026) are taken as well."))});
    // Wayland has no window class: this id is how the desktop ties the window
    // to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.kestro.KestroSetup"));
    kestro::routeHidLogToCategory();
    const std::unique_ptr<kestro::HidPlatform> system = kestro::makeSystemHidPlatform();
    kestro::LoggingHidPlatform platform(*system);
    kestro::frmMain window(platform);
    // Listening before the first walk, so that no arrival falls between.
    window.watchSystemHotplug();
    window.Form_Load();
    return QApplication::exec();
}
