#include "app/window/copyable_label.h"

#include <QEvent>

namespace kestro {

CopyableLabel::CopyableLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

bool CopyableLabel::event(QEvent* event) {
    // A selectable label lays its text out as a rich-text document, and that
    // machinery is half a megabyte of the window's memory. Most runs never
    // select the text, so it becomes selectable when the pointer first comes
    // (its text cursor shows then) or the label is first focused or clicked,
    // before the label handles the event that begins the selection. Until
    // then it is a plain label that takes no focus: a label that does is
    // given a text document of its own.
    const QEvent::Type type = event->type();
    if (!textInteractionFlags().testFlag(Qt::TextSelectableByMouse) &&
        (type == QEvent::Enter || type == QEvent::FocusIn || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu))
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return QLabel::event(event);
}

} // namespace kestro
