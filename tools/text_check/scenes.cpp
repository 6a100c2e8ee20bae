#include "scenes.h"

#include "app/button_test/test_report_dialog.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_grid.h"
#include "app/window/frm_main.h"
#include "app/window/help_about.h"
#include "config/backup_file.h"
#include "config/config_session.h"
#include "sim/demo_boards.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

namespace kestro::textcheck {

namespace {

// The demo's boards a minute into the test: every mark and verdict seen.
constexpr int kDemoMs = 60000;
constexpr int kTickMs = 50;

void settle(QWidget& view) {
    view.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

void lookAt(const Look& look, const char* name, QWidget& view,
            const std::vector<ShownText>& onDemand = {}) {
    settle(view);
    look(QString::fromLatin1(name), view, onDemand);
}

std::vector<ShownText> lampToolTips(frmMain& window) {
    std::vector<ShownText> tips;
    LampGrid& lamps = window.lampGrid();
    for (int k = 0; k < kLamps; ++k)
        tips.push_back({placeOf(&lamps), QStringLiteral("lamp tooltip"), lamps.lampToolTip(k)});
    return tips;
}

// The board's own file made another board's, with settings of its own:
// the first encoders and the pulse width each one value on.
void makeAnotherBoards(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    BackupParse parsed = parseBackup(file.readAll().toStdString());
    file.close();
    if (!parsed.backup)
        return;
    Backup& backup = *parsed.backup;
    backup.board.serial = "KD-0009";
    for (Assignment& assignment : backup.settings) {
        const Setting setting = assignment.setting;
        const bool changed = setting.kind == SettingKind::PulseWidth ||
                             (setting.kind == SettingKind::EncoderMode && setting.encoder <= 2);
        const int values = static_cast<int>(rowOf(setting.kind).values.size());
        if (changed)
            assignment.value = (assignment.value + 1) % values;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::fromStdString(formatBackup(backup)));
}

// Load's question and its message, answered No and Close: nothing is
// written to the board.
void settingsFileViews(frmMain& window, const Look& look) {
    const QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("k9.json"));
    const QString none = folder.filePath(QStringLiteral("notes.json"));
    SettingsFileActions& file = window.settingsFile();
    QString chosen = other;
    file.askFileName = [&chosen](bool, const QString&) { return chosen; };
    file.save();
    makeAnotherBoards(other);
    file.confirm = [&](const QString& serial, const QString& name, const QString& origin,
                       const QStringList& changes) {
        const std::unique_ptr<QMessageBox> box(
            SettingsFileActions::confirmation(&window, serial, name, origin, changes));
        lookAt(look, "load-question", *box);
        return false;
    };
    file.load();
    QFile notes(none);
    if (notes.open(QIODevice::WriteOnly))
        notes.write(R"({"format": "notes"})");
    notes.close();
    chosen = none;
    file.showFailure = [&](bool saving, const QString& reason) {
        const std::unique_ptr<QMessageBox> box(
            SettingsFileActions::failure(&window, saving, reason));
        lookAt(look, "load-failure", *box);
    };
    file.load();
}

// Each message on the status line of the window with a board open, after
// the open board and the boards attached, as the longest line has it; then
// each help over the lamps.
void statusMessageViews(frmMain& window, const Look& look, const StatusMessages& messages) {
    StatusModel& status = window.session().status;
    for (const UserText& news : messages.news) {
        status.setNews({news});
        lookAt(look, "status-message", window,
               {{placeOf(&window), QStringLiteral("status message"), window.statusText()}});
    }
    for (const UserText& help : messages.help) {
        status.accessRefused(help);
        lookAt(look, "status-message", window,
               {{placeOf(&window), QStringLiteral("help"), window.boardHelp()}});
    }
}

// The window whose board the system refuses, with the fix and the command
// that installs it.
void refusedBoardView(const Look& look) {
    sim::SimPlatform refusing;
    sim::Board board = sim::saneBoard();
    board.fail.accessDenied = true;
    board.node = "/dev/hidraw3";
    refusing.plug(board);
    frmMain window(refusing);
    window.Form_Load();
    lookAt(look, "window-refused-board", window);
    window.close();
}

} // namespace

void showEveryView(const Look& look, const StatusMessages& messages) {
    {
        sim::SimPlatform nothing;
        frmMain window(nothing);
        window.Form_Load();
        lookAt(look, "window-no-board", window);
        window.close();
    }
    refusedBoardView(look);
    sim::SimPlatform sim;
    sim::DemoBoards demo(sim);
    frmMain window(sim);
    window.Form_Load();
    for (int ms = 0; ms < kDemoMs; ms += kTickMs) {
        demo.advanceTo(std::chrono::milliseconds(ms));
        window.Timer_Timer();
    }
    lookAt(look, "window", window, lampToolTips(window));
    lookAt(look, "test-report", window.showTestReport());
    settingsFileViews(window, look);
    lookAt(look, "window-after-load", window);
    const std::unique_ptr<QMessageBox> help(helpAbout(&window));
    lookAt(look, "help-about", *help);
    statusMessageViews(window, look, messages);
    window.close();
}

} // namespace kestro::textcheck
