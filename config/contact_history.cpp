#include "config/contact_history.h"

#include "config/button_test.h"

#include <algorithm>
#include <cmath>

namespace kestro {

// The histories stay small whatever runs: all of them well under a megabyte.
static_assert(ContactHistory::bytesKept() < 1024 * 1024);

namespace {
bool valid(int index) {
    return index >= 0 && index < ContactHistory::kContacts;
}
} // namespace

int lengthBin(ReportClock::duration length) {
    const double ms = std::chrono::duration<double, std::milli>(length).count();
    if (!(ms >= 1.0))
        return 0;
    // Twice the octaves above 1 ms, so that each bin spans half of one.
    const int bin = 1 + static_cast<int>(std::floor(2.0 * std::log2(ms)));
    return std::clamp(bin, 1, kLengthBins - 1);
}

double lengthBinStartMs(int bin) {
    return bin <= 0 ? 0.0 : std::exp2((bin - 1) / 2.0);
}

ContactHistory::ContactHistory() : lengths_(static_cast<std::size_t>(kContacts)) {}

void ContactHistory::add(int index, ReportTime at, std::uint8_t marks) {
    if (!valid(index))
        return;
    // Taken at the first edge, not at start: a window with no board, and
    // each board's kept test that saw no press, hold none of it.
    if (edges_.empty())
        edges_.resize(static_cast<std::size_t>(kEdgesKept * kContacts));
    const auto k = static_cast<std::size_t>(index);
    edges_[k * kEdgesKept + next_[k]] = {at, marks};
    next_[k] = static_cast<std::uint16_t>((next_[k] + 1) % kEdgesKept);
    count_[k] = static_cast<std::uint16_t>(std::min<int>(count_[k] + 1, kEdgesKept));
}

ContactEdge* ContactHistory::newest(int index) {
    if (!valid(index) || count_[static_cast<std::size_t>(index)] == 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(index);
    return &edges_[k * kEdgesKept + (next_[k] + kEdgesKept - 1) % kEdgesKept];
}

void ContactHistory::markLast(int index, std::uint8_t mark) {
    if (ContactEdge* edge = newest(index))
        edge->marks |= mark;
}

void ContactHistory::markLastPress(int index, std::uint8_t mark) {
    if (!valid(index))
        return;
    const auto k = static_cast<std::size_t>(index);
    for (int back = 1; back <= count_[k]; ++back) {
        ContactEdge& edge = edges_[k * kEdgesKept + (next_[k] + kEdgesKept - back) % kEdgesKept];
        if (edge.down()) {
            edge.marks |= mark;
            return;
        }
    }
}

void ContactHistory::countLength(int index, ReportClock::duration length) {
    if (!valid(index))
        return;
    const auto k = static_cast<std::size_t>(index);
    ++lengths_[k][static_cast<std::size_t>(lengthBin(length))];
    short_[k].underShortPress += length < threshold(Threshold::ShortPress).time ? 1 : 0;
    short_[k].underGameFrame += length < threshold(Threshold::GameFrame).time ? 1 : 0;
}

ShortCounts ContactHistory::shortCounts(int b) const {
    return valid(b - 1) ? short_[static_cast<std::size_t>(b - 1)] : ShortCounts{};
}

void ContactHistory::clear() {
    next_ = {};
    count_ = {};
    std::fill(lengths_.begin(), lengths_.end(), LengthCounts{});
    short_ = {};
}

std::vector<ContactEdge> ContactHistory::edges(int b) const {
    std::vector<ContactEdge> kept;
    if (!valid(b - 1))
        return kept;
    const auto k = static_cast<std::size_t>(b - 1);
    kept.reserve(count_[k]);
    for (int i = count_[k]; i > 0; --i)
        kept.push_back(edges_[k * kEdgesKept + (next_[k] + kEdgesKept - i) % kEdgesKept]);
    return kept;
}

int ContactHistory::edgeCount(int b) const {
    return valid(b - 1) ? count_[static_cast<std::size_t>(b - 1)] : 0;
}

const LengthCounts& ContactHistory::lengths(int b) const {
    static const LengthCounts kNone{};
    return valid(b - 1) ? lengths_[static_cast<std::size_t>(b - 1)] : kNone;
}

} // namespace kestro
