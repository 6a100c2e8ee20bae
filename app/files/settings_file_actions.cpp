#include "app/files/settings_file_actions.h"

#include "app/accessibility/accessible_names.h"
#include "app/language/shown_text.h"
#include "app/window/focus_return.h"
#include "config/backup_file.h"
#include "config/board_settings.h"
#include "config/config_session.h"
#include "config/latin1.h"
#include "config/unavailable_reasons.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

namespace kestro {

namespace {

const QString kExtension = QStringLiteral("json");

// The status line speaks UTF-8, whatever the file system's names are.
std::string shortName(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

// What the system calls the file, whatever its narrow encoding.
std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString title(bool saving) {
    return saving ? SettingsFileActions::tr("Save Settings")
                  : SettingsFileActions::tr("Load Settings");
}

// Without both blocks a file's setting could not be told from the board's.
bool complete(const BoardSettings& settings) {
    return settings.encodersRead && settings.generalRead;
}

} // namespace

SettingsFileActions::SettingsFileActions(QWidget& window, DeviceLink& link, ConfigSession& session,
                                         std::function<std::string()> serial, QPushButton& save,
                                         QPushButton& load)
    : QObject(&window), window_(window), link_(link), session_(session), serial_(std::move(serial)),
      save_(save), load_(load) {
    askFileName = [this](bool saving, const QString& proposed) {
        std::unique_ptr<QFileDialog> dialog(fileDialog(&window_, saving, proposed));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        return dialog->selectedFiles().constFirst();
    };
    confirm = [this](const QString& serial, const QString& fileName, const QString& origin,
                     const QStringList& changes) {
        std::unique_ptr<QMessageBox> box(confirmation(&window_, serial, fileName, origin, changes));
        return box->exec() == QMessageBox::Yes;
    };
    showFailure = [this](bool saving, const QString& reason) {
        std::unique_ptr<QMessageBox>(failure(&window_, saving, reason))->exec();
    };
    // After the dialogs, the keys go back to the control they came from:
    // the button, or where Ctrl+S or Ctrl+O was pressed.
    connect(&save_, &QPushButton::clicked, this, [this] {
        const FocusReturn back(window_);
        this->save();
        back.giveBack();
    });
    connect(&load_, &QPushButton::clicked, this, [this] {
        const FocusReturn back(window_);
        this->load();
        back.giveBack();
    });
    // Why not is said from the window's first walk on, once the buttons have
    // their own descriptions.
    save_.setEnabled(boardReady());
    load_.setEnabled(boardReady());
}

bool SettingsFileActions::boardReady() const {
    return link_.deviceDetected && session_.settingsLoaded;
}

void SettingsFileActions::updateEnabled() {
    save_.setEnabled(boardReady());
    load_.setEnabled(boardReady());
    // Every tick asks; the tooltips change with the board.
    const UserText reason = settingsFileReason(link_.deviceDetected, session_.settingsLoaded);
    if (unavailable_ == reason)
        return;
    unavailable_ = reason;
    for (QPushButton* button : {&save_, &load_})
        showUnavailableReason(button, shown(reason));
}

void SettingsFileActions::report(UserText message, std::vector<UserText> more) {
    more.insert(more.begin(), std::move(message));
    session_.status.setNews(std::move(more));
}

void SettingsFileActions::fail(bool saving, UserText message, std::vector<UserText> more) {
    more.insert(more.begin(), std::move(message));
    const QString reason = shown(sentences(more));
    session_.status.setNews(std::move(more));
    showFailure(saving, reason);
}

QFileDialog* SettingsFileActions::fileDialog(QWidget* parent, bool saving,
                                             const QString& proposed) {
    //: The pattern in brackets stays as it is.
    const QString settings = tr("Kestro settings (*.json)");
    //: The pattern in brackets stays as it is.
    const QString all = tr("All files (*)");
    auto* dialog =
        new QFileDialog(parent, title(saving), proposed, settings + QStringLiteral(";;") + all);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without one gets it, and the overwrite question is asked
    // of the name with it.
    dialog->setDefaultSuffix(kExtension);
    return dialog;
}

QMessageBox* SettingsFileActions::confirmation(QWidget* parent, const QString& serial,
                                               const QString& fileName, const QString& origin,
                                               const QStringList& changes) {
    const QString question =
        tr("Write %n settings of %1 to the board %2?", nullptr, static_cast<int>(changes.size()))
            .arg(fileName, serial);
    auto* box = new QMessageBox(QMessageBox::Question, title(false), question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    // Before the changes: a file of another board may not suit this one.
    box->setInformativeText((origin.isEmpty() ? QString() : origin + QStringLiteral("\n\n")) +
                            changes.join(QLatin1Char('\n')));
    box->setDefaultButton(QMessageBox::No);
    // Wide enough that a change is not broken between its old and new value.
    box->setStyleSheet(QStringLiteral("QLabel#qt_msgbox_informativelabel { min-width: 26em; }"));
    return box;
}

QMessageBox* SettingsFileActions::failure(QWidget* parent, bool saving, const QString& reason) {
    return new QMessageBox(QMessageBox::Warning, title(saving), reason, QMessageBox::Ok, parent);
}

QString SettingsFileActions::proposedName(const std::string& serial) {
    QString name = QString::fromLatin1(serial.data(), static_cast<qsizetype>(serial.size()));
    // A board's serial may hold what no file name on some system may.
    for (QChar& c : name) {
        if (c < QLatin1Char(' ') || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return (name.isEmpty() ? QStringLiteral("kestro-settings") : name) + QLatin1Char('.') +
           kExtension;
}

QString SettingsFileActions::chosen(bool saving, const QString& proposed) {
    QString path = askFileName(saving, proposed);
    if (path.isEmpty())
        return path;
    // Load's filter shows only what has the extension.
    if (saving && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + kExtension;
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

void SettingsFileActions::save() {
    if (!boardReady())
        return;
    const BoardPin pin = pinOpenBoard(link_);
    const QString name = proposedName(serial_());
    const QString path = chosen(true, folder_.isEmpty() ? name : QDir(folder_).filePath(name));
    if (path.isEmpty())
        return;
    if (!pin.holds(link_)) {
        fail(true, boardChangedText(pin, true));
        return;
    }
    const BoardReading board = readBoard(link_);
    if (!complete(board.settings)) {
        fail(true, KESTRO_TEXT("Save", "The board did not report all its settings; nothing was "
                                       "saved."));
        return;
    }
    const Backup backup{backupIdentity(serial_(), board.identity, link_.deviceAttributes.ProductID),
                        heldSettings(board.identity, board.settings)};
    if (const auto failed = writeBackupFile(filePath(path), formatBackup(backup))) {
        fail(true, KESTRO_TEXT("Save", "Cannot write %1: %2.").arg(shortName(path)).arg(*failed));
        return;
    }
    report(KESTRO_TEXT("Save", "Settings saved to %1.").arg(shortName(path)));
}

void SettingsFileActions::load() {
    if (!boardReady())
        return;
    const BoardPin pin = pinOpenBoard(link_);
    const QString path = chosen(false, folder_);
    if (path.isEmpty())
        return;
    const std::string name = shortName(path);
    errno = 0;
    std::ifstream file(filePath(path), std::ios::binary);
    const std::optional<std::string> text =
        file ? readBackupText(file) : std::optional<std::string>();
    if (!text) {
        fail(false, KESTRO_TEXT("Load", "Cannot read %1: %2; nothing was written.")
                        .arg(name)
                        .arg(systemReason()));
        return;
    }
    const BackupParse parsed = parseBackup(*text);
    if (!parsed.backup) {
        fail(false, KESTRO_TEXT("Load", "%1 was not loaded: %2; nothing was written.")
                        .arg(name)
                        .arg(settingsFileFault(parsed)));
        return;
    }
    const QString serial =
        QString::fromLatin1(pin.serial.data(), static_cast<qsizetype>(pin.serial.size()));
    std::vector<UserText> origin;
    if (auto other = madeFromOtherBoard(name, parsed.backup->board, latin1ToUtf8(pin.serial)))
        origin.push_back(std::move(*other));
    const auto ask = [&](const RestorePlan& plan, const BoardIdentity&) {
        QStringList changes;
        for (const SettingChange& change : plan.changes)
            changes << shown(changeText(change));
        return confirm(serial, QFileInfo(path).fileName(),
                       origin.empty() ? QString() : shown(origin.front()), changes);
    };
    const RestoreRun run = restoreSettings(link_, pin, parsed.backup->settings, ask);
    // The controls show what the board holds now, whatever it took.
    if (run.step == RestoreStep::Written)
        session_.RefreshDeviceView();
    UserText outcome = loadOutcomeText(name, pin, run);
    if (loadFailed(run))
        fail(false, std::move(outcome), origin);
    else
        report(std::move(outcome), origin);
}

} // namespace kestro
