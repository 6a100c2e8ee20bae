#include "app/window/status_line.h"

#include "app/language/shown_text.h"
#include "config/status_model.h"

namespace kestro {

StatusLine::StatusLine(QWidget* parent) : CopyableLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMargin(2);
}

void StatusLine::showStatus(const StatusModel& status) {
    // Plain hyphens, even where the wrap may split the rule's name there:
    // what is copied from here must work in a terminal.
    setText(shown(status.line()));
}

} // namespace kestro
