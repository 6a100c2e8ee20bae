// Dialogs that fit the screen they open on, at any scale: a dialog is never
// larger than the room the screen leaves for it, its content scrolls where
// it needs more, and its buttons stay in sight.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace kestro {

// `designed` (pixels at 96 dpi) at the dialog's scale, no larger than the
// room its screen has for it, frame and title bar included.
QSize sizeOnScreen(const QWidget& dialog, QSize designed);

// Words (labels that wrap) in an area as tall as they are where there is
// room, and that scrolls them where there is not.
QScrollArea* scrollingArea(QWidget* content);

} // namespace kestro
