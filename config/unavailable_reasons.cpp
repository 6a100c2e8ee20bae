#include "config/unavailable_reasons.h"

#include "config/settings_table.h"

namespace kestro {

std::string needsVersion(int gate) {
    return "needs a board of version " + versionsFrom(gate);
}

std::string settingsFileReason(bool boardOpen, bool settingsLoaded) {
    if (!boardOpen)
        return kNoBoardReason;
    // Open and not loaded: the board's reports cannot carry a request.
    return settingsLoaded ? "" : kNoSettingsReason;
}

} // namespace kestro
