// Why the window cannot offer a control, in its own words: what the tooltip
// and a screen reader say beside a disabled control, after "Not available:".
#pragma once

#include "config/user_text.h"

namespace kestro {

// "no board is open".
UserText noBoardReason();
// "the open board takes no settings".
UserText noSettingsReason();

// "needs a board of version 1.3 or later", for a version number gate.
UserText needsVersion(int gate);

// Why Save… and Load… are disabled, empty while they are not: they need a
// board whose settings the controls show.
UserText settingsFileReason(bool boardOpen, bool settingsLoaded);

} // namespace kestro
