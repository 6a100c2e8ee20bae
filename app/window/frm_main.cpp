#include "app/window/frm_main.h"

#include "app/accessibility/accessible_names.h"
#include "app/accessibility/window_accessible.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_grid.h"
#include "app/language/shown_text.h"
#include "app/style/design_fonts.h"
#include "app/style/fitted_label.h"
#include "app/window/board_help_panel.h"
#include "app/window/focus_return.h"
#include "app/window/help_about.h"
#include "app/window/hotplug_watch.h"
#include "app/window/open_board_badge.h"
#include "app/window/status_line.h"

#include "app/accessibility/window_accessible.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_grid.h"
#include "app/lamps/lamp_grid_accessible.h"
#include "app/language/shown_text.h"
#include "app/window/open_board_badge.h"
#include "app/window/status_line.h"
#include "kestro_version.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QShortcut>
#include <algorithm>

namespace kestro {

namespace {

QIcon windowIconFromResource() {
    // Raw RGBA made from the PNGs by packaging/icons/render-png.sh: decoding
    // PNGs here would page in libpng and the image readers for three small
    // pictures.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QResource pixels(
            QStringLiteral(":/icons/window/io.kestro.KestroSetup-%1.rgba").arg(size));
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64{size} * size * 4)
            continue;
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888)));
    }
    return icon;
}

} // namespace

frmMain::frmMain(HidPlatform& platform, QWidget* parent)
    : QWidget(parent), link_(platform, serNoList_), session_(link_, *this),
      poll_(link_, session_, *this) {
    // Before anything asks how the window is exposed.
    installWindowAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kestro - Ver " KESTRO_VERSION));
    setWindowIcon(windowIconFromResource());
    scale_ = TwipScale(logicalDpiY());
    timer_.setObjectName(QStringLiteral("Timer"));
    timer_.setInterval(kPollIntervalMs);
    buildControls();
    connectHandlers();
    addShortcuts();
    session_.status.onChange = [this] { statusChanged(); };
    statusLine_->showStatus(session_.status);
    const auto pieces = statusPieces();
    std::transform(pieces.begin(), pieces.end(), announcedStatus_.begin(),
                   [](const UserText& piece) { return english(piece); });
}

frmMain::~frmMain() {
    // A window destroyed without being closed still lets go of the board.
    if (loaded_ && !unloaded_)
        Form_Unload();
}

void frmMain::connectHandlers() {
    connect(&timer_, &QTimer::timeout, this, &frmMain::Timer_Timer);
    // A user's pick arrives as activated, once per item chosen and also for
    // the item already shown; the program's own selections raise the same
    // handlers from selectListItem and clearList.
    for (int c = 0; c < static_cast<int>(Control::Count); ++c) {
        const auto control = static_cast<Control>(c);
        QComboBox* box = list(control);
        if (!box)
            continue;
        // Before activated, whatever changed the index: a pick, a key, the
        // program's own selection or a list emptied.
        selected_[static_cast<std::size_t>(c)] = box->currentIndex();
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, c](int index) { selected_[static_cast<std::size_t>(c)] = index; });
        connect(box, &QComboBox::activated, this, [this, control] { listClicked(control); });
    }
    // toggled fires for the program's own setChecked too, as the session expects.
    connect(rotaryPulse_, &QCheckBox::toggled, this, [this] { session_.RotaryPulse_Click(); });
    connect(static_cast<QPushButton*>(controls_[static_cast<int>(Control::Selftest)]),
            &QPushButton::clicked, this, [this] { session_.Selftest_Click(); });
    connect(serNo_, &QComboBox::activated, this, &frmMain::onSerNoSelected);
}

void frmMain::addShortcuts() {
    const auto add = [this](QKeySequence keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // Through the buttons, so that a key does nothing a disabled button
    // would not.
    for (const auto& [keys, name] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_S), "SaveSettings"},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_O), "LoadSettings"}}) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        add(keys, [button] { button->click(); });
    }
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    add(QKeySequence(Qt::Key_F1), [this] { showHelpAbout(); });
}

void frmMain::showHelpAbout() {
    QMessageBox* box = helpAbout(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this,
            [back = std::make_shared<FocusReturn>(*this)] { back->giveBack(); });
    box->open();
}

void frmMain::listClicked(Control control) {
    if (control == Control::Delay)
        session_.Delay_Click();
    else if (control == Control::RotStart)
        session_.RotStart_Click();
    else
        session_.Enc_Click(static_cast<int>(control) - static_cast<int>(Control::Enc1) + 1);
}

std::array<UserText, 5> frmMain::statusPieces() const {
    const auto line = session_.status.pieces();
    return {line[0], line[1], line[2], line[3], session_.status.help()};
}

void frmMain::statusChanged() {
    statusLine_->showStatus(session_.status);
    boardHelp_->showHelp(shown(session_.status.help()));
    const StatusModel& status = session_.status;
    const bool open = status.state() == StatusState::BoardOpen ||
                      status.state() == StatusState::SettingsUnanswered;
    openBoard_->showBoard(open ? QString::fromLatin1(status.openBoard().serial) : QString());
    announceStatus();
}

void frmMain::announceStatus() {
    const auto pieces = statusPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = english(pieces[i]);
        if (piece != announcedStatus_[i] && !piece.empty())
            announcer_->announce(shown(pieces[i]));
        announcedStatus_[i] = std::move(piece);
    }
}

void frmMain::Form_Load() {
    poll_.fillBitMask();
    session_.settingsLoaded = false;
    session_.reconnectPending = false;
    link_.serialListReady = false;
    // The window is mapped first: what its first frame shows but its
    // mapping does not need follows, all of it before that frame is
    // painted. The large label fits its text as it is shown (two font
    // engines); the controls' names and descriptions are for a screen
    // reader and the tooltips, which come later still.
    lastPressed_->hide();
    show();
    lastPressed_->show();
    nameControls(client_);
    // Keys go to what writes nothing until the user moves them.
    lampGrid_->setFocus(Qt::OtherFocusReason);
    layOutLamps();
    poll_.forgetButtonBytes();
    poll_.searchForBoard();
    settingsFile_->updateEnabled();
    loaded_ = true;
    timer_.start();
}

void frmMain::Form_Unload() {
    timer_.stop();
    // Nothing may open a board once the window is gone, news of one least.
    attachHotplug(nullptr);
    link_.serialListReady = false;
    link_.CloseBoard();
    unloaded_ = true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (loaded_ && !unloaded_)
        Form_Unload();
    event->accept();
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Sent before Qt picks a focus widget for the window it activates.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        lampGrid_->setFocus(Qt::ActiveWindowFocusReason);
}

template <class Work> void frmMain::keepingFocus(Work work) {
    // The window's focus widget, which an inactive window keeps too.
    QWidget* before = focusWidget();
    announcer_->holdFocus();
    work();
    if (before == nullptr || focusWidget() == before) {
        announcer_->endHold();
        return;
    }
    // A reader would walk through the panels the keyboard went to before
    // the news of the board that moved it.
    announcer_->holdFocusUntilNews([this] {
        if (QWidget* now = focusWidget(); now == lampGrid_) {
            announceLampFocus(lampGrid_, lampGrid_->currentLamp());
        } else if (now) {
            QAccessibleEvent focused(now, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    });
    // Qt hands the focus of a disabled control to the next one, which may
    // write a setting at the next arrow key, to the board that is open now.
    // The serial list writes nothing; it gets back what was its own.
    if (before == serNo_ && serNo_->isEnabled())
        serNo_->setFocus(Qt::OtherFocusReason);
    else
        lampGrid_->setFocus(Qt::OtherFocusReason);
}

void frmMain::Timer_Timer() {
    keepingFocus([this] {
        if (hotplug_)
            hotplug_->tick();
        PollDevice();
    });
}

void frmMain::PollDevice() {
    poll_.PollDevice();
    showLastPressed();
    settingsFile_->updateEnabled();
}

void frmMain::onSerNoSelected() {
    keepingFocus([this] {
        session_.SerNo_Click();
        settingsFile_->updateEnabled();
    });
}

void frmMain::attachHotplug(std::unique_ptr<HotplugWatch> watch) {
    hotplug_ = std::move(watch);
    poll_.setArrivalsReported(hotplug_ != nullptr);
}

void frmMain::watchHotplug(std::unique_ptr<HotplugMonitor> monitor) {
    attachHotplug(std::make_unique<HotplugWatch>(
        std::move(monitor), [this](const auto& arrived) { devicesChanged(arrived); }));
}

void frmMain::watchSystemHotplug() {
    attachHotplug(
        HotplugWatch::forSystem(*this, [this](const auto& arrived) { devicesChanged(arrived); }));
}

void frmMain::devicesChanged(const std::vector<std::string>& arrived) {
    // A board plugged in again is a new plug-in, whatever the system kept
    // of the one before under the same path.
    for (const std::string& path : arrived)
        link_.platform().interfaceArrived(path);
    keepingFocus([this] {
        poll_.devicesChanged();
        // A board the walk opened can be saved now, not a tick later.
        settingsFile_->updateEnabled();
    });
}

} // namespace kestro
