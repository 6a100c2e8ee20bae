#include "report_descriptor.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kestro {

namespace {

enum ReportType : std::size_t { kInput, kOutput, kFeature, kTypeCount };

constexpr std::uint8_t kLongItemPrefix = 0xFE;
constexpr std::uint8_t kTypeMain = 0;
constexpr std::uint8_t kTypeGlobal = 1;
constexpr std::uint8_t kTypeLocal = 2;

constexpr std::uint8_t kMainInput = 0x8;
constexpr std::uint8_t kMainOutput = 0x9;
constexpr std::uint8_t kMainCollection = 0xA;
constexpr std::uint8_t kMainFeature = 0xB;
constexpr std::uint8_t kMainEndCollection = 0xC;

constexpr std::uint8_t kGlobalUsagePage = 0x0;
constexpr std::uint8_t kGlobalReportSize = 0x7;
constexpr std::uint8_t kGlobalReportId = 0x8;
constexpr std::uint8_t kGlobalReportCount = 0x9;
constexpr std::uint8_t kGlobalPush = 0xA;
constexpr std::uint8_t kGlobalPop = 0xB;

constexpr std::uint8_t kLocalUsage = 0x0;
constexpr std::uint8_t kLocalUsageMinimum = 0x1;
constexpr std::uint8_t kLocalUsageMaximum = 0x2;

constexpr std::uint32_t kMainConstant = 0x01;
constexpr std::uint32_t kMainVariable = 0x02;
constexpr std::uint8_t kCollectionPhysical = 0;
constexpr std::uint8_t kCollectionApplication = 1;
constexpr std::uint16_t kButtonPage = 0x09;

// Deeper nesting than any real descriptor uses; past it the descriptor is
// taken as hostile and the walk stops.
constexpr std::size_t kMaxPushDepth = 32;
constexpr std::size_t kMaxCollectionDepth = 32;
// hid-core's own bound on the usages of one main item.
constexpr std::size_t kMaxUsages = 12288;

struct GlobalState {
    std::uint16_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint8_t reportId = 0;
    bool hasReportId = false;
};

// Push and Pop of the global items, bounded.
class GlobalStack {
public:
    // False when the descriptor nests deeper than allowed or pops nothing.
    bool apply(const DescriptorItem& item, GlobalState& state) {
        if (item.tag == kGlobalPush) {
            if (depth_ == stack_.size())
                return false;
            stack_[depth_++] = state;
        } else if (item.tag == kGlobalPop) {
            if (depth_ == 0)
                return false;
            state = stack_[--depth_];
        }
        return true;
    }

private:
    std::array<GlobalState, kMaxPushDepth> stack_{};
    std::size_t depth_ = 0;
};

// The globals every walk needs; false where the walk must stop.
bool applyGlobal(const DescriptorItem& item, GlobalState& state, GlobalStack& stack) {
    if (item.tag == kGlobalUsagePage) {
        state.usagePage = static_cast<std::uint16_t>(item.value);
    } else if (item.tag == kGlobalReportSize) {
        state.reportSize = item.value;
    } else if (item.tag == kGlobalReportCount) {
        state.reportCount = item.value;
    } else if (item.tag == kGlobalReportId) {
        // 0 is reserved and IDs are one byte: anything else is ignored
        // rather than folded onto another report.
        if (item.value >= 1 && item.value <= 255) {
            state.reportId = static_cast<std::uint8_t>(item.value);
            state.hasReportId = true;
        }
    } else {
        return stack.apply(item, state);
    }
    return true;
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    return a > max - b ? max : a + b;
}

std::uint16_t byteLength(std::uint64_t bits) {
    if (bits == 0)
        return 0;
    const std::uint64_t bytes = bits / 8 + (bits % 8 != 0 ? 1 : 0);
    // One more for the report ID, which Windows counts even without IDs.
    const std::uint64_t max = std::numeric_limits<std::uint16_t>::max();
    return static_cast<std::uint16_t>(bytes >= max ? max : bytes + 1);
}

} // namespace

bool DescriptorItems::next(DescriptorItem& item) {
    while (at_ < size_) {
        const std::uint8_t prefix = descriptor_[at_];
        if (prefix == kLongItemPrefix) {
            // bDataSize, bLongItemTag, then the data.
            if (size_ - at_ < 3 || size_ - at_ - 3 < descriptor_[at_ + 1])
                return false;
            at_ += 3 + std::size_t{descriptor_[at_ + 1]};
            continue;
        }
        static constexpr std::size_t kDataSize[] = {0, 1, 2, 4};
        const std::size_t dataSize = kDataSize[prefix & 0x3];
        if (size_ - at_ - 1 < dataSize)
            return false;
        item.value = 0;
        for (std::size_t k = 0; k < dataSize; ++k)
            item.value |= static_cast<std::uint32_t>(descriptor_[at_ + 1 + k]) << (8 * k);
        item.size = dataSize;
        item.type = (prefix >> 2) & 0x3;
        item.tag = prefix >> 4;
        at_ += 1 + dataSize;
        return true;
    }
    return false;
}

ReportLengths reportLengthsFromDescriptor(const std::uint8_t* descriptor, std::size_t size) {
    ReportLengths lengths;
    // Bits per report ID and type; slot 0 holds the reports of a device
    // without IDs.
    std::array<std::array<std::uint64_t, kTypeCount>, 256> bits{};
    GlobalStack stack;
    GlobalState state;
    DescriptorItems items(descriptor, size);
    DescriptorItem item;
    while (items.next(item)) {
        if (item.type == kTypeMain) {
            std::size_t reportType = kTypeCount;
            if (item.tag == kMainInput)
                reportType = kInput;
            else if (item.tag == kMainOutput)
                reportType = kOutput;
            else if (item.tag == kMainFeature)
                reportType = kFeature;
            if (reportType == kTypeCount)
                continue;
            // Both are at most 2^32 - 1, so the product fits in 64 bits.
            const std::uint64_t itemBits =
                static_cast<std::uint64_t>(state.reportSize) * state.reportCount;
            std::uint64_t& total = bits[state.reportId][reportType];
            total = saturatingAdd(total, itemBits);
        } else if (item.type == kTypeGlobal) {
            if (!applyGlobal(item, state, stack))
                break;
            lengths.usesReportIds = lengths.usesReportIds || state.hasReportId;
        }
    }

    std::array<std::uint64_t, kTypeCount> largest{};
    for (const auto& perId : bits)
        for (std::size_t t = 0; t < kTypeCount; ++t)
            largest[t] = std::max(largest[t], perId[t]);
    lengths.input = byteLength(largest[kInput]);
    lengths.output = byteLength(largest[kOutput]);
    lengths.feature = byteLength(largest[kFeature]);
    return lengths;
}

namespace {

// The local items of the main item to come: its usages in order, each with
// its page, and the collections open around it.
struct ButtonWalk {
    std::vector<std::uint32_t> usages;
    std::uint32_t usageMinimum = 0;
    bool haveMinimum = false;
    struct Collection {
        std::uint8_t type;
        std::uint32_t usage;
    };
    std::vector<Collection> collections;

    std::uint32_t innermost(std::uint8_t type) const {
        for (auto it = collections.rbegin(); it != collections.rend(); ++it)
            if (it->type == type)
                return it->usage;
        return 0;
    }

    void addLocal(const DescriptorItem& item, std::uint16_t page) {
        // A usage of four bytes names its page itself.
        const std::uint32_t usage =
            item.size == 4 ? item.value : (std::uint32_t{page} << 16) | item.value;
        if (item.tag == kLocalUsage) {
            if (usages.size() < kMaxUsages)
                usages.push_back(usage);
        } else if (item.tag == kLocalUsageMinimum) {
            usageMinimum = usage;
            haveMinimum = true;
        } else if (item.tag == kLocalUsageMaximum && haveMinimum) {
            for (std::uint32_t u = usageMinimum; u <= usage && usages.size() < kMaxUsages; ++u)
                usages.push_back(u);
        }
    }
};

// Fewer usages than fields: the last one stands for the rest.
std::uint32_t fieldUsage(const ButtonWalk& walk, std::uint32_t field) {
    return walk.usages.empty() ? 0
                               : walk.usages[std::min<std::size_t>(field, walk.usages.size() - 1)];
}

// A one-bit variable field, where hid-input takes a Button usage for a key.
bool keyField(const DescriptorItem& input, const GlobalState& state, const ButtonWalk& walk) {
    return (input.value & (kMainConstant | kMainVariable)) == kMainVariable &&
           state.reportSize == 1 && !walk.usages.empty();
}

bool carriesButtons(const DescriptorItem& input, const GlobalState& state, const ButtonWalk& walk) {
    if (!keyField(input, state, walk))
        return false;
    const std::size_t fields = std::min<std::size_t>(state.reportCount, walk.usages.size());
    for (std::uint32_t i = 0; i < fields; ++i)
        if (fieldUsage(walk, i) >> 16 == kButtonPage)
            return true;
    return false;
}

// Calls visit(item, state, walk) at each Input item, with the globals and
// the locals and collections it comes with.
template <class Visit>
void forEachInput(const std::uint8_t* descriptor, std::size_t size, Visit visit) {
    GlobalStack stack;
    GlobalState state;
    ButtonWalk walk;
    DescriptorItems items(descriptor, size);
    DescriptorItem item;
    while (items.next(item)) {
        if (item.type == kTypeGlobal && !applyGlobal(item, state, stack))
            return;
        if (item.type == kTypeLocal)
            walk.addLocal(item, state.usagePage);
        if (item.type != kTypeMain)
            continue;
        if (item.tag == kMainCollection) {
            if (walk.collections.size() == kMaxCollectionDepth)
                return;
            walk.collections.push_back({static_cast<std::uint8_t>(item.value),
                                        walk.usages.empty() ? 0 : walk.usages.front()});
        } else if (item.tag == kMainEndCollection && !walk.collections.empty()) {
            walk.collections.pop_back();
        } else if (item.tag == kMainInput) {
            visit(item, state, walk);
        }
        walk.usages.clear();
        walk.haveMinimum = false;
    }
}

} // namespace

std::vector<std::optional<ButtonUsage>> buttonUsages(const std::uint8_t* descriptor,
                                                     std::size_t size, std::size_t maxBits) {
    // The buttons may come in a report of their own, after one of axes.
    std::optional<std::uint8_t> report;
    forEachInput(
        descriptor, size,
        [&](const DescriptorItem& input, const GlobalState& state, const ButtonWalk& walk) {
            if (!report && carriesButtons(input, state, walk))
                report = state.reportId;
        });
    std::vector<std::optional<ButtonUsage>> bits;
    if (!report)
        return bits;
    forEachInput(
        descriptor, size,
        [&](const DescriptorItem& input, const GlobalState& state, const ButtonWalk& walk) {
            if (state.reportId != *report)
                return;
            const bool keys = keyField(input, state, walk);
            for (std::uint32_t i = 0;
                 state.reportSize > 0 && i < state.reportCount && bits.size() < maxBits; ++i) {
                const std::uint32_t usage = fieldUsage(walk, i);
                std::optional<ButtonUsage> button;
                if (keys && usage >> 16 == kButtonPage)
                    button = ButtonUsage{static_cast<std::uint16_t>(usage),
                                         walk.innermost(kCollectionApplication),
                                         walk.innermost(kCollectionPhysical)};
                // A field of wider elements covers as many bits, none a button.
                for (std::uint32_t b = 0; b < state.reportSize && bits.size() < maxBits; ++b)
                    bits.push_back(button);
            }
        });
    // Up to the last button: trailing bits of anything else are no button.
    while (!bits.empty() && !bits.back())
        bits.pop_back();
    return bits;
}

} // namespace kestro
