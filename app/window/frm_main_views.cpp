// frmMain as the configuration code and the device link see it, and what
// its status line says.
#include "app/accessibility/accessible_names.h"
#include "app/accessibility/window_accessible.h"
#include "app/button_test/games_line.h"
#include "app/button_test/test_report_dialog.h"
#include "app/lamps/lamp_grid.h"
#include "app/lamps/lamp_news.h"
#include "app/language/shown_text.h"
#include "app/style/fitted_label.h"
#include "app/window/board_help_panel.h"
#include "app/window/frm_main.h"
#include "app/window/ser_no_list.h"
#include "app/window/status_line.h"

#include "config/board_identity.h"
#include "config/latin1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace kestro {

namespace {
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The lists choose nothing when an item is added, as the device view and the
// serial list expect, and tell the caller whether a selection or a clearing
// changed the index, which is when they raise their handlers.
void insertUnselected(QComboBox* box, int index, const QString& text) {
    const bool wasEmpty = box->count() == 0;
    box->insertItem(index, text);
    if (wasEmpty)
        box->setCurrentIndex(-1);
}
bool selectIndex(QComboBox* box, int index) {
    const int before = box->currentIndex();
    box->setCurrentIndex(index);
    return box->currentIndex() != before;
}
bool clearItems(QComboBox* box) {
    const int before = box->currentIndex();
    // Every walk without a board clears the empty serial list again.
    if (box->count() > 0)
        box->clear();
    return before != -1;
}
} // namespace

std::string SerNoList::text() const {
    return combo_->currentText().toLatin1().toStdString();
}
void SerNoList::clear() {
    if (clearItems(combo_))
        onSelection_();
}
void SerNoList::setEnabled(bool enabled) {
    combo_->setEnabled(enabled);
}
void SerNoList::addItem(int index, const std::string& text) {
    insertUnselected(combo_, index, latin1(text));
}
void SerNoList::select(int index) {
    if (selectIndex(combo_, index))
        onSelection_();
}

QComboBox* frmMain::list(Control control) const {
    return isList(control) ? static_cast<QComboBox*>(controls_[static_cast<int>(control)])
                           : nullptr;
}

QLabel* frmMain::captionLabel(Caption caption) const {
    switch (caption) {
    case Caption::lblManuf:
        return lblManuf_;
    case Caption::lblProduct:
        return lblProduct_;
    case Caption::lblVersion:
        return lblVersion_;
    case Caption::TestResult:
        return testResult_;
    }
    return nullptr;
}

void frmMain::setEnabled(Control control, bool enabled) {
    QWidget* widget = controls_[static_cast<int>(control)];
    if (!widget)
        return;
    // Qt would hand a disabled control's focus to the next control, which
    // may write at the next arrow key, or, from a control inside a disabled
    // frame, to none, and the next activation to the first Tab stop; the
    // lamps write nothing.
    const QWidget* focused = focusWidget();
    if (!enabled && focused && (focused == widget || widget->isAncestorOf(focused)))
        lampGrid_->setFocus(Qt::OtherFocusReason);
    widget->setEnabled(enabled);
}

void frmMain::setUnavailableReason(Control control, const UserText& reason) {
    UserText& said = unavailableReasons_[static_cast<std::size_t>(control)];
    if (reason == said)
        return;
    said = reason;
    if (QWidget* widget = controls_[static_cast<int>(control)])
        showUnavailableReason(widget, shown(reason));
}

void frmMain::setCaption(Caption caption, const UserText& text) {
    if (QLabel* label = captionLabel(caption)) {
        label->setText(shown(text));
        // The board's strings come padded (" 1.1"); a screen reader would
        // say the padding.
        label->setAccessibleName(spokenCaption(label->text()));
        // The diagnostic's result is news to someone who cannot see it appear.
        if (caption == Caption::TestResult && !text.empty())
            announcer_->announce(tr("Self diagnostic: %1").arg(label->text()));
    }
}

void frmMain::showGames(const GameSight& sight) {
    gamesLine_->showSight(sight);
    gamesSaid_ = sight.said;
    for (int k = 0; k < kTestedButtons; ++k) {
        lampGrid_->setHiddenFromGames(k, sight.hidden[static_cast<std::size_t>(k)]);
        lampGrid_->setNeverReachedGames(k, sight.neverReached[static_cast<std::size_t>(k)]);
    }
}

void frmMain::clearList(Control control) {
    if (QComboBox* box = list(control); box && clearItems(box))
        listClicked(control);
}

void frmMain::addListItem(Control control, int index, const UserText& text) {
    if (QComboBox* box = list(control))
        insertUnselected(box, index, shown(text));
}

void frmMain::selectListItem(Control control, int index) {
    if (QComboBox* box = list(control); box && selectIndex(box, index))
        listClicked(control);
}

int frmMain::selectedIndex(Control control) const {
    return list(control) ? selected_[static_cast<std::size_t>(control)] : -1;
}

void frmMain::setRotaryPulse(int state) {
    rotaryPulse_->setChecked(state != 0);
}
int frmMain::rotaryPulse() const {
    return rotaryPulse_->isChecked() ? 1 : 0;
}
void frmMain::setText1(const std::string& text) {
    text1_ = latin1(text);
}

void frmMain::setTimerEnabled(bool enabled) {
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void frmMain::setTimerInterval(int milliseconds) {
    timer_.setInterval(milliseconds);
}

void frmMain::setLamp(int k, bool pressed) {
    lampGrid_->setPressed(k, pressed);
}

void frmMain::setLampMarks(int k, bool tried, bool bounced) {
    lampGrid_->setMarks(k, tried, bounced);
}

void frmMain::setButtonTestLine(const UserText& text) {
    buttonTestLine_->setText(shown(text));
}

void frmMain::pressMeasured(int k, PressLength length) {
    lampGrid_->news().pressMeasured(k, std::chrono::round<std::chrono::milliseconds>(length));
}

TestReportDialog& frmMain::showTestReport() {
    if (!testReport_) {
        testReport_ = new TestReportDialog(
            poll_.buttonTest(), [this] { return testedBoard(); }, this);
        testReport_->traceAsked = [this](const TracedContact& contact) { showTrace(contact); };
        testReport_->games = [this] { return gamesSaid_; };
    }
    testReport_->show();
    testReport_->raise();
    testReport_->activateWindow();
    return *testReport_;
}

TestedBoard frmMain::testedBoard() {
    const std::string& serial = poll_.testedSerial();
    if (link_.deviceDetected && link_.openSerial == serial) {
        testedVersion_ = versionText(versionOf(link_.deviceAttributes.VersionNumber));
        testedProduct_ = lblProduct_->text().trimmed().toStdString();
    }
    return {latin1ToUtf8(serial), testedVersion_, testedProduct_};
}

void frmMain::showLastPressed() {
    const std::bitset<kTestedButtons>& last = poll_.buttonTest().lastPressed();
    if (last == shownLastPressed_)
        return;
    shownLastPressed_ = last;
    // A few buttons at most: more pressed at once is a board, not a hand.
    constexpr int kNamed = 3;
    QStringList buttons;
    for (int k = 0; k < kTestedButtons; ++k)
        if (last[static_cast<std::size_t>(k)])
            buttons << QStringLiteral("B%1").arg(k + 1);
    const int more = static_cast<int>(buttons.size()) - kNamed;
    if (more > 0)
        buttons.erase(buttons.begin() + kNamed, buttons.end());
    const QString named = buttons.join(QLatin1Char(' '));
    lastPressed_->setFittedText(buttons.isEmpty() ? tr("Last pressed: none yet")
                                : more > 0
                                    ? tr("Last pressed: %1 and %n more", nullptr, more).arg(named)
                                    : tr("Last pressed: %1").arg(named));
}

void frmMain::setText2(const std::string& text) {
    // The poll tick clears it whenever reports arrive, many times a second
    // on a board that streams: clearing builds no string.
    if (text.empty())
        text2_.clear();
    else
        text2_ = latin1(text);
}

void frmMain::setPollInterval(int milliseconds) {
    // Setting the interval restarts a running timer; only a change should.
    if (timer_.interval() != milliseconds)
        timer_.setInterval(milliseconds);
}

QString frmMain::statusText() const {
    return statusLine_->text();
}

QString frmMain::permissionHint() const {
    return session_.status.state() == StatusState::AccessRefused ? boardHelp() : QString();
}

QString frmMain::boardHelp() const {
    return boardHelp_->isVisibleTo(client_) ? boardHelp_->help() : QString();
}

} // namespace kestro
