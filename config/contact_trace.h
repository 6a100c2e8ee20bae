// A contact's trace told in words: what a screen reader hears of the trace
// the window draws, and what kestroctl monitor --trace prints, from the one
// history the button test keeps.
#pragma once

#include "config/button_test.h"
#include "config/user_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// A button, or an encoder with both its buttons.
struct TracedContact {
    int button = 0;  // 1 … 128, or 0 for an encoder
    int encoder = 0; // 1 … 16, or 0 for a button

    // The buttons whose edges it draws: one, or an encoder's two.
    std::vector<int> buttons() const;
    // "B37" or "E5", as kestroctl takes and prints it.
    std::string name() const;
    bool operator==(const TracedContact&) const = default;
};

// "B37", "b37", "E5" or "encoder5"; nothing for anything else.
std::optional<TracedContact> tracedContact(std::string_view text);

// The contact a lamp shows: its encoder where one drives the button.
TracedContact contactOfButton(const ButtonTest& test, int b);

// "B37: pressed 3 ms, released 2 ms, pressed 40 ms", of the edges from
// `from` to `to`; for an encoder each step, its button and length, and those
// against the turn said so. At most `most` parts, the rest counted.
UserText traceText(const ButtonTest& test, const TracedContact& contact, ReportTime from,
                   ReportTime to, int most = 24);

// A length as a trace says it: whole milliseconds, tenths below 10 ms.
std::string traceMilliseconds(ReportClock::duration length);

} // namespace kestro
