#include "config/unavailable_reasons.h"

#include "config/settings_table.h"

namespace kestro {

UserText noBoardReason() {
    return KESTRO_TEXT("Unavailable", "no board is open");
}

UserText noSettingsReason() {
    return KESTRO_TEXT("Unavailable", "the open board takes no settings");
}

UserText needsVersion(int gate) {
    return KESTRO_TEXT("Unavailable", "needs a board of version %1").arg(versionsFrom(gate));
}

UserText settingsFileReason(bool boardOpen, bool settingsLoaded) {
    if (!boardOpen)
        return noBoardReason();
    // Open and not loaded: the board's reports cannot carry a request.
    return settingsLoaded ? UserText{} : noSettingsReason();
}

} // namespace kestro
