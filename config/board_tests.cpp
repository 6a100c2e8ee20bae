/*
 * Switches the shown button test by board serial and keeps the others in a map. The press listener
 * moves across so that it stays attached to whichever test is shown.
 */
#include "config/board_tests.h"

#include <utility>

namespace kestro {

BoardTests::Shown BoardTests::showFor(const std::string& serial) {
    if (anyShown_ && serial == serial_)
        return Shown::Same;
    // A moved-from std::function has an unspecified value, so it is emptied before the test is
    // kept.
    auto told = std::move(shown_.pressMeasured);
    shown_.pressMeasured = nullptr;
    if (anyShown_)
        kept_.insert_or_assign(serial_, std::move(shown_));
    const auto kept = kept_.find(serial);
    const Shown shown = kept == kept_.end() ? Shown::New : Shown::Resumed;
    if (kept == kept_.end()) {
        shown_ = ButtonTest();
    } else {
        shown_ = std::move(kept->second);
        kept_.erase(kept);
    }
    shown_.pressMeasured = std::move(told);
    serial_ = serial;
    anyShown_ = true;
    return shown;
}

} // namespace kestro
