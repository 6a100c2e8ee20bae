// The traces of the button test's contacts: opened from a lamp by a
// double-click, Enter or its menu, and from the verdicts of the report.
#include "app/window/frm_main.h"

#include "app/button_test/trace_dialog.h"
#include "app/lamps/lamp_grid.h"
#include "config/contact_trace.h"

#include <QMenu>

namespace kestro {

void frmMain::openTracesFromLamps() {
    // A lamp an encoder drives shows the encoder: its two buttons together.
    const auto contactOf = [this](int k) { return contactOfButton(poll_.buttonTest(), k + 1); };
    connect(lampGrid_, &LampGrid::traceAsked, this,
            [this, contactOf](int k) { showTrace(contactOf(k)); });
    connect(lampGrid_, &LampGrid::menuAsked, this, [this, contactOf](int k, const QPoint& global) {
        const TracedContact contact = contactOf(k);
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("LampMenu"));
        const QString text =
            contact.encoder > 0
                ? tr("Show the Trace of Encoder %1 (B%2)\u2026").arg(contact.encoder).arg(k + 1)
                : tr("Show the Trace of B%1\u2026").arg(k + 1);
        QAction* trace = menu.addAction(text);
        trace->setObjectName(QStringLiteral("ShowTrace"));
        connect(trace, &QAction::triggered, this, [this, contact] { showTrace(contact); });
        menu.exec(global);
    });
}

TraceDialog& frmMain::showTrace(const TracedContact& contact) {
    if (!trace_)
        trace_ = new TraceDialog(poll_.buttonTest(), this);
    trace_->showContact(contact);
    trace_->show();
    trace_->raise();
    trace_->activateWindow();
    return *trace_;
}

} // namespace kestro
