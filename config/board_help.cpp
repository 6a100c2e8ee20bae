/*
 * Builds the status-line hint for when no board is open. It fills one translatable sentence with
 * the vendor ID and two product ID ranges, each written as four hex digits. The case of those
 * digits matches the platform's own device listing, which is the only other thing the two platform
 * branches change.
 */
#include "config/board_help.h"

#include "identity.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace kestro {

namespace {

#ifdef _WIN32
constexpr bool kUpperCaseIds = true; // as Device Manager prints them
UserText sentence() {
    return KESTRO_TEXT("Board help",
                       "No Kestro board found: plug one in. Device Manager shows a Kestro board "
                       "with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware "
                       "IDs; if none shows, try another cable or port. To look around without a "
                       "board, run kestro-demo.");
}
#else
constexpr bool kUpperCaseIds = false; // as lsusb prints them
UserText sentence() {
    return KESTRO_TEXT("Board help",
                       "No Kestro board found: plug one in. lsusb shows a Kestro board "
                       "as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try "
                       "another cable or port. To look around without a board, run "
                       "kestro-demo.");
}
#endif

std::string hexId(std::uint16_t id) {
    char text[5];
    // Five bytes hold four hex digits and the terminator, and a 16-bit id never needs more than
    // four digits.
    std::snprintf(text, sizeof text, kUpperCaseIds ? "%04X" : "%04x", static_cast<unsigned>(id));
    return text;
}

} // namespace

UserText noBoardHelp() {
    // The sentence has placeholders for exactly two ranges (%2 to %5), so a third range would have
    // nowhere to go.
    static_assert(std::size(kProductIdRanges) == 2, "the sentence names two ranges");
    UserText text = sentence().arg(hexId(KESTRO_VENDOR_ID));
    for (const ProductIdRange& range : kProductIdRanges)
        text.arg(hexId(range.first)).arg(hexId(range.last));
    return text;
}

} // namespace kestro
