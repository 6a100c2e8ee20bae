#include "config/contact_trace.h"

#include "config/button_test_report.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestro {

namespace {

struct Seen {
    int button;
    ContactEdge edge;
    std::optional<ReportClock::duration> length; // to the same button's next edge
};

// Every edge of the contact's buttons in time order, each with how long
// its level then lasted where the next edge's time is known.
std::vector<Seen> seen(const ButtonTest& test, const TracedContact& contact) {
    std::vector<Seen> all;
    for (const int b : contact.buttons()) {
        const std::vector<ContactEdge> edges = test.history().edges(b);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            std::optional<ReportClock::duration> length;
            if (i + 1 < edges.size() && !(edges[i + 1].marks & EdgeAfterGap))
                length = edges[i + 1].at - edges[i].at;
            // What the level until the next edge was: a press too short
            // is marked at its release, a release too short at the press
            // that ends it.
            ContactEdge edge = edges[i];
            edge.marks &= EdgeDown | EdgeStep | EdgeAgainst;
            if (i + 1 < edges.size())
                edge.marks |= edges[i + 1].marks &
                              (edge.down() ? EdgeShortPress | EdgeTooShort : EdgeQuickPress);
            all.push_back({b, edge, length});
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Seen& a, const Seen& b) { return a.edge.at < b.edge.at; });
    return all;
}

UserText lengthText(const std::optional<ReportClock::duration>& length) {
    return length ? KESTRO_TEXT("Trace", "%1 ms").arg(UserText::decimal(traceMilliseconds(*length)))
                  : KESTRO_TEXT("Trace", "for a time unknown");
}

UserText levelPart(const Seen& s, bool last) {
    if (last)
        return s.edge.down() ? KESTRO_TEXT("Trace", "pressed") : KESTRO_TEXT("Trace", "released");
    return (s.edge.down() ? KESTRO_TEXT("Trace", "pressed %1")
                          : KESTRO_TEXT("Trace", "released %1"))
        .arg(lengthText(s.length));
}

UserText stepPart(const Seen& s) {
    return KESTRO_TEXT("Trace", "B%1 %2").arg(s.button).arg(lengthText(s.length));
}

UserText marked(UserText part, std::uint8_t marks) {
    if (marks & EdgeAgainst)
        return KESTRO_TEXT("Trace", "%1 (against the turn)").arg(std::move(part));
    if (marks & EdgeTooShort)
        return KESTRO_TEXT("Trace", "%1 (shorter than a game's frame)").arg(std::move(part));
    if (marks & (EdgeQuickPress | EdgeShortPress))
        return KESTRO_TEXT("Trace", "%1 (bounce)").arg(std::move(part));
    return part;
}

} // namespace

std::vector<int> TracedContact::buttons() const {
    if (encoder >= 1 && encoder <= kEncoders)
        return {2 * encoder - 1, 2 * encoder};
    if (button >= 1 && button <= kTestedButtons)
        return {button};
    return {};
}

std::string TracedContact::name() const {
    return encoder > 0 ? "E" + std::to_string(encoder) : "B" + std::to_string(button);
}

std::optional<TracedContact> tracedContact(std::string_view text) {
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool encoder = lower.rfind("encoder", 0) == 0 || lower.rfind('e', 0) == 0;
    const std::size_t skip = lower.rfind("encoder", 0) == 0 ? 7 : 1;
    if (lower.size() <= skip || (!encoder && lower[0] != 'b'))
        return std::nullopt;
    int number = 0;
    const char* first = lower.data() + skip;
    const char* last = lower.data() + lower.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    if (encoder)
        return number >= 1 && number <= kEncoders ? std::optional(TracedContact{0, number})
                                                  : std::nullopt;
    return number >= 1 && number <= kTestedButtons ? std::optional(TracedContact{number, 0})
                                                   : std::nullopt;
}

TracedContact contactOfButton(const ButtonTest& test, int b) {
    if (test.drivenByEncoder(b))
        return {0, (b + 1) / 2};
    return {b, 0};
}

std::string traceMilliseconds(ReportClock::duration length) {
    return millisecondsText(length, length < std::chrono::milliseconds(10) ? 1 : 0);
}

UserText traceText(const ButtonTest& test, const TracedContact& contact, ReportTime from,
                   ReportTime to, int most) {
    const UserText name = contact.encoder > 0
                              ? KESTRO_TEXT("Trace", "Encoder %1").arg(contact.encoder)
                              : UserText::verbatim(contact.name());
    const std::vector<Seen> all = seen(test, contact);
    std::optional<UserText> said;
    int parts = 0;
    int left = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Seen& s = all[i];
        if (s.edge.at < from || s.edge.at > to || (contact.encoder > 0 && !s.edge.down()))
            continue;
        if (parts++ >= most) {
            ++left;
            continue;
        }
        const bool lastOfButton =
            std::none_of(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(),
                         [&](const Seen& later) { return later.button == s.button; });
        UserText part =
            marked(contact.encoder > 0 ? stepPart(s) : levelPart(s, lastOfButton), s.edge.marks);
        said = said ? KESTRO_TEXT("Trace", "%1, %2").arg(std::move(*said)).arg(std::move(part))
                    : std::move(part);
    }
    if (!said)
        return KESTRO_TEXT("Trace", "%1: nothing in this time").arg(name);
    if (left > 0)
        said = KESTRO_TEXT_N("Trace", "%1, and %n more", "%1, and %n more")
                   .n(left)
                   .arg(std::move(*said));
    return KESTRO_TEXT("Trace", "%1: %2").arg(name).arg(std::move(*said));
}

} // namespace kestro
