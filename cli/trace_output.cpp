/*
 * Feeds the monitor's trace output. TraceFilter turns the names given on the command line into
 * watched contacts and decides which buttons are shown. It also keeps, for each button, the time
 * of its last change, so that each new change can say how long the level before it lasted. At the
 * end, printTraces writes each watched contact's whole trace, either as its text or as one JSON
 * line that carries that text and every edge of the contact's buttons.
 */
#include "cli/trace_output.h"

#include "cli/json_output.h"

#include <climits>

namespace kestro::cli {

namespace {

// An edge with no marks gives an empty array. The quick and short press marks share the one name
// "bounce", so an edge carrying both lists it once.
Json markNames(std::uint8_t marks) {
    Json names = Json::array();
    if (marks & EdgeAfterGap)
        names.push_back("after_gap");
    if (marks & (EdgeQuickPress | EdgeShortPress))
        names.push_back("bounce");
    if (marks & EdgeStep)
        names.push_back("step");
    if (marks & EdgeAgainst)
        names.push_back("against_the_turn");
    if (marks & EdgeTooShort)
        names.push_back("too_short");
    return names;
}

// A time at or before start counts as 0, so no edge is ever given a negative time.
double secondsSince(ReportTime start, ReportTime at) {
    return at > start ? std::chrono::duration<double>(at - start).count() : 0.0;
}

} // namespace

// last_ has one slot for each button number from 0 to kTestedButtons, so it is indexed by the
// button itself and slot 0 goes unused. A name that tracedContact does not recognise is dropped
// without a word.
TraceFilter::TraceFilter(const std::vector<std::string>& names)
    : last_(static_cast<std::size_t>(kTestedButtons) + 1) {
    for (const std::string& name : names)
        if (const auto contact = tracedContact(name))
            contacts_.push_back(*contact);
}

// When no contact is watched every button shows; otherwise a button shows when any watched contact
// covers it.
bool TraceFilter::shows(int button) const {
    if (contacts_.empty())
        return true;
    for (const TracedContact& contact : contacts_)
        for (const int b : contact.buttons())
            if (b == button)
                return true;
    return false;
}

// A button out of range returns nothing and is not remembered. Example: changes at 2.0 and then
// 2.5 seconds give nothing and then 0.5.
std::optional<double> TraceFilter::lastedBefore(int button, double seconds) {
    if (button < 1 || button > kTestedButtons)
        return std::nullopt;
    std::optional<double>& last = last_[static_cast<std::size_t>(button)];
    const std::optional<double> lasted =
        last ? std::optional(seconds - *last) : std::optional<double>();
    last = seconds;
    return lasted;
}

void printTraces(const ButtonTest& test, const TraceFilter& filter, ReportTime start, bool json,
                 std::ostream& out) {
    for (const TracedContact& contact : filter.contacts()) {
        const std::string text =
            english(traceText(test, contact, ReportTime::min(), ReportTime::max(), INT_MAX));
        if (!json) {
            out << text << std::endl;
            continue;
        }
        Json edges = Json::array();
        for (const int b : contact.buttons())
            for (const ContactEdge& edge : test.history().edges(b))
                edges.push_back({{"button", b},
                                 {"time", thousandths(secondsSince(start, edge.at))},
                                 {"state", edge.down() ? "pressed" : "released"},
                                 {"marks", markNames(edge.marks)}});
        printJsonLine(
            {{"type", "trace"}, {"contact", contact.name()}, {"text", text}, {"edges", edges}},
            out);
        // Flushed after each contact, so a script reading a pipe gets each line without waiting
        // for the buffer to fill.
        out.flush();
    }
}

} // namespace kestro::cli
