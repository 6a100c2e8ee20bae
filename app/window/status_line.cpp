#include "app/window/status_line.h"

#include "app/language/shown_text.h"
#include "config/status_model.h"

#include <QEvent>

namespace kestro {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable from its first use on (see event()). Until then it is a
    // plain label that takes no focus: a label that does is given a text
    // document of its own.
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMargin(2);
}

void StatusLine::showStatus(const StatusModel& status) {
    // Plain hyphens, even where the wrap may split the rule's name there:
    // what is copied from here must work in a terminal.
    setText(shown(status.line()));
}

bool StatusLine::event(QEvent* event) {
    // A selectable label lays its text out as a rich-text document, and that
    // machinery is half a megabyte of the window's memory. Most runs never
    // select the line, so it becomes selectable when the pointer first comes
    // (its text cursor shows then) or the line is first focused or clicked,
    // before the label handles the event that begins the selection.
    const QEvent::Type type = event->type();
    if (!textInteractionFlags().testFlag(Qt::TextSelectableByMouse) &&
        (type == QEvent::Enter || type == QEvent::FocusIn || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu))
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return QLabel::event(event);
}

} // namespace kestro
