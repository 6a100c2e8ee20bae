/*
 * Builds a window around a TraceView for one contact: a legend, the view, a selectable written
 * account of the part shown, a key hint and a Close button. showContact sets the titles and legend
 * for a button or an encoder, notes the test's revision and hands the contact to the view. Each
 * viewChanged from the view runs describe, which copies the view's spoken text into the label and
 * into the view's accessible description. While the dialog is visible, a timer asks the view to
 * refresh, but only when the test's revision has moved on.
 */
#include "app/button_test/trace_dialog.h"

#include "app/accessibility/window_accessible.h"
#include "app/button_test/trace_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

namespace kestro {

namespace {
// As the report: twice a second is live enough for a trace read by eye.
constexpr int kTraceRefreshMs = 500;
} // namespace

TraceDialog::TraceDialog(const ButtonTest& test, QWidget* parent) : QDialog(parent), test_(test) {
    setObjectName(QStringLiteral("Trace"));
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("TraceLegend"));
    legend_->setWordWrap(true);
    // The view reads the same test as the dialog, so both follow one revision count.
    view_ = new TraceView(test, this);
    written_ = new QLabel(this);
    written_->setObjectName(QStringLiteral("TraceText"));
    written_->setWordWrap(true);
    written_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* keys = new QLabel(tr("The wheel or + and − zoom; Shift with the wheel, the arrow keys "
                               "or dragging move along; Home shows all that is kept, End the "
                               "latest."),
                            this);
    keys->setObjectName(QStringLiteral("TraceKeys"));
    keys->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(legend_);
    layout->addWidget(view_, 1);
    layout->addWidget(written_);
    layout->addWidget(keys);
    layout->addWidget(box);
    // Zooming, moving along or a new contact all end here, keeping the written text and the
    // accessible description in step with the view.
    connect(view_, &TraceView::viewChanged, this, &TraceDialog::describe);
    // Without a window manager to hand it back, the keyboard would stay with
    // no window once the trace closes.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget())
            parentWidget()->activateWindow();
    });
    // Orca takes no word of a changed description (Qt sends the object, not
    // the text): the window's announcer says where the keys moved the view.
    connect(view_, &TraceView::movedByKeyboard, this, [this] {
        // With no parent, announcerOf is given nullptr; nothing is announced unless it hands back
        // an announcer.
        if (Announcer* announcer = announcerOf(
                parentWidget() ? parentWidget()->findChild<QWidget*>(QStringLiteral("StatusLine"))
                               : nullptr))
            announcer->announce(view_->accessibleDescription());
    });
    refresher_.setInterval(kTraceRefreshMs);
    connect(&refresher_, &QTimer::timeout, this, &TraceDialog::refresh);
}

void TraceDialog::showContact(const TracedContact& contact) {
    // An encoder number above zero picks the encoder wording; encoder n's two buttons are B(2n−1)
    // and B(2n), so encoder 3 is B5 and B6.
    const QString name = contact.encoder > 0 ? tr("encoder %1 (B%2 and B%3)")
                                                   .arg(contact.encoder)
                                                   .arg(2 * contact.encoder - 1)
                                                   .arg(2 * contact.encoder)
                                             : QStringLiteral("B%1").arg(contact.button);
    setWindowTitle(tr("Trace of %1").arg(name));
    view_->setAccessibleName(tr("Trace of %1").arg(name));
    legend_->setText(
        contact.encoder > 0
            ? tr("Each pulse of B%1 is a step one way, each of B%2 a step the other way; a "
                 "step against the turn is ringed. A bracket shows one frame of a game at 60 "
                 "frames a second beside a pulse shorter than it.")
                  .arg(2 * contact.encoder - 1)
                  .arg(2 * contact.encoder)
            : tr("High while pressed, low while released, each change at the time its report "
                 "came. Shaded: a bounce, a press within %1 ms of the release before it or one "
                 "shorter than %2 ms.")
                  .arg(std::chrono::duration_cast<std::chrono::milliseconds>(
                           threshold(Threshold::QuickPress).time)
                           .count())
                  .arg(std::chrono::duration_cast<std::chrono::milliseconds>(
                           threshold(Threshold::ShortPress).time)
                           .count()));
    // Noted before the view takes the contact, so the next timer tick redraws only if the test
    // moves on after this point.
    shownRevision_ = test_.revision();
    view_->setContact(contact);
    // At least 820 pixels wide whatever the size hint asks; the height follows the hint.
    resize(sizeHint().expandedTo(QSize(820, 0)));
}

QString TraceDialog::writtenText() const {
    return written_->text();
}

void TraceDialog::describe() {
    const QString text = view_->spokenText();
    written_->setText(text);
    // A reader who zooms or moves along hears where the view went: the edges
    // alone often stay the same.
    const int decimals = view_->viewSpanMs() < 10 ? 1 : 0;
    // A span under 10 ms gets one decimal: a 4 ms view from 12.3 ms reads "Showing 12.3 to 16.3
    // ms", while a 250 ms view shows whole milliseconds. Only the start is held at 0 or above.
    view_->setAccessibleDescription(
        tr("Showing %1 to %2 ms. %3")
            .arg(locale().toString(std::max(0.0, view_->viewStartMs()), 'f', decimals),
                 locale().toString(view_->viewStartMs() + view_->viewSpanMs(), 'f', decimals),
                 text));
}

void TraceDialog::refresh() {
    // Unchanged revision means nothing new to draw, so a tick with the test idle costs one
    // comparison.
    if (test_.revision() == shownRevision_)
        return;
    shownRevision_ = test_.revision();
    view_->refresh();
}

void TraceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The timer runs only while the dialog is visible; hideEvent stops it again.
    refresher_.start();
    // The view takes focus so that the zoom and move keys act on the trace at once.
    view_->setFocus(Qt::OtherFocusReason);
}

void TraceDialog::hideEvent(QHideEvent* event) {
    refresher_.stop();
    QDialog::hideEvent(event);
}

} // namespace kestro
