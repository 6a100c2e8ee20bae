// kestroctl monitor --trace: the contacts watched, their changes as they
// come with how long the level before lasted, and each one's trace at the
// end in the words a screen reader hears in the window.
#pragma once

#include "config/button_test.h"
#include "config/contact_trace.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestro::cli {

class TraceFilter {
public:
    // Names already checked by the command line; none watches every button.
    explicit TraceFilter(const std::vector<std::string>& names);

    bool any() const { return !contacts_.empty(); }
    bool shows(int button) const;
    // Seconds the button's level lasted before this change, where an
    // earlier change of it was seen; remembers this one.
    std::optional<double> lastedBefore(int button, double seconds);
    const std::vector<TracedContact>& contacts() const { return contacts_; }

private:
    std::vector<TracedContact> contacts_;
    std::vector<std::optional<double>> last_;
};

// Each contact's trace; times in seconds since start.
void printTraces(const ButtonTest& test, const TraceFilter& filter, ReportTime start, bool json,
                 std::ostream& out);

} // namespace kestro::cli
