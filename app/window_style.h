// The window's few departures from the style the desktop chose.
#pragma once

namespace kestro {

// Makes the application's style the desktop's own with the window's
// departures over it; once per process. It is the application's, not each
// list's: a list given a style of its own builds its hidden drop-down at
// once, nineteen popups (a megabyte) made at start-up that nobody may open.
void useWindowStyle();

} // namespace kestro
