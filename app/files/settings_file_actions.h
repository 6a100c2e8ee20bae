// The window's Save… and Load… buttons: the open board's settings to a file
// and a file's settings to the board, on the file format kestroctl's backup
// and restore use. Each acts on the board that was open when it was pressed,
// and on no other. Load shows what would change and asks once; outcomes go
// to the status line, and a failure to a message as well.
#pragma once

#include "config/settings_restore.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QMessageBox;
class QPushButton;
class QWidget;

namespace kestro {

class ConfigSession;

class SettingsFileActions : public QObject {
    Q_OBJECT
public:
    SettingsFileActions(QWidget& window, DeviceLink& link, ConfigSession& session,
                        std::function<std::string()> serial, QPushButton& save, QPushButton& load);

    // Enabled only while a board is open and its settings are loaded; the
    // tooltips say why not.
    void updateEnabled();
    void save();
    void load();

    // The dialogs, not yet shown. proposed is the file Save starts at, or
    // the folder Load starts in.
    static QFileDialog* fileDialog(QWidget* parent, bool saving, const QString& proposed);
    // The question Load asks: the board by its serial number, the board the
    // file was made from where that is another (empty where not), the
    // changes, Yes and No.
    static QMessageBox* confirmation(QWidget* parent, const QString& serial,
                                     const QString& fileName, const QString& origin,
                                     const QStringList& changes);
    static QMessageBox* failure(QWidget* parent, bool saving, const QString& reason);
    // What Save proposes for the board with this serial number (8-bit):
    // "K0001.json".
    static QString proposedName(const std::string& serial);

    // Where the dialogs are asked; tests answer them instead.
    std::function<QString(bool saving, const QString& proposed)> askFileName;
    std::function<bool(const QString& serial, const QString& fileName, const QString& origin,
                       const QStringList& changes)>
        confirm;
    std::function<void(bool saving, const QString& reason)> showFailure;

private:
    bool boardReady() const;
    // An outcome, and what else the line should say.
    void report(UserText message, std::vector<UserText> more = {});
    void fail(bool saving, UserText message, std::vector<UserText> more = {});
    // The path chosen, its folder remembered for the next dialog.
    QString chosen(bool saving, const QString& proposed);

    QWidget& window_;
    DeviceLink& link_;
    ConfigSession& session_;
    std::function<std::string()> serial_;
    QPushButton& save_;
    QPushButton& load_;
    // The folder of the file chosen last in this run; empty at first, where
    // the dialogs start in the working folder.
    QString folder_;
    // Why the buttons are disabled, as last said.
    std::optional<UserText> unavailable_;
};

} // namespace kestro
