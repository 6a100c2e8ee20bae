#include "config/unavailable_reasons.h"

#include "config/settings_table.h"

namespace kestro {

std::string needsVersion(int gate) {
    return "needs a board of version " + versionsFrom(gate);
}

} // namespace kestro
