// The window's few departures from the style the desktop chose.
#pragma once

class QWidget;

namespace kestro {

// Makes the application's style the desktop's own with the window's
// departures over it; once per process. It is the application's, not each
// list's: a list given a style of its own builds its hidden drop-down at
// once, nineteen popups (a megabyte) made at start-up that nobody may open.
void useWindowStyle();

// The zoom `window` draws its design at, which the sizes the style keeps
// fixed follow there: a check box's box and a list's arrow.
void setStyleZoom(QWidget& window, double zoom);

} // namespace kestro
