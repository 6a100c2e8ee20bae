// Why the window cannot offer a control, in its own words: what the tooltip
// and a screen reader say beside a disabled control, after "Not available:".
#pragma once

#include <string>

namespace kestro {

inline constexpr const char* kNoBoardReason = "no board is open";
inline constexpr const char* kNoSettingsReason = "the open board takes no settings";

// "needs a board of version 1.3 or later", for a version number gate.
std::string needsVersion(int gate);

// Why Save… and Load… are disabled, empty while they are not: they need a
// board whose settings the controls show.
std::string settingsFileReason(bool boardOpen, bool settingsLoaded);

} // namespace kestro
