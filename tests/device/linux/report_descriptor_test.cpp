// Golden descriptors for the report length walk: the lengths must be the ones
// Windows reports for the same descriptor, or the link would read a different
// report layout on each system.
#include "linux/report_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kestro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left operand by value and appends to that copy, so descriptors can be chained from the
// shared constants below without changing them.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each helper builds one short item: a prefix byte followed by its data, which is one byte for
// size8, count8 and id.
Bytes size8(std::uint8_t bits) {
    return {0x75, bits};
}
Bytes count8(std::uint8_t n) {
    return {0x95, n};
}
// The data goes low byte first, so count16(65534) gives 0x96, 0xFE, 0xFF; size32 and count32
// spread their value over four bytes the same way.
Bytes count16(std::uint16_t n) {
    return {0x96, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)};
}
Bytes size32(std::uint32_t v) {
    return {0x77, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}
Bytes count32(std::uint32_t v) {
    return {0x97, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}
Bytes id(std::uint8_t n) {
    return {0x85, n};
}
// These main items carry one data byte; kPush and kPop carry none.
const Bytes kInput = {0x81, 0x02};
const Bytes kOutput = {0x91, 0x02};
const Bytes kFeature = {0xB1, 0x02};
const Bytes kPush = {0xA4};
const Bytes kPop = {0xB4};
const Bytes kVendorCollection = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01};
const Bytes kEndCollection = {0xC0};

// 128 buttons in 16 bytes and a 64-byte feature report, no report IDs.
const Bytes kKestroLike = kVendorCollection + Bytes{0x05, 0x09, 0x19, 0x01, 0x29, 0x80} +
                          Bytes{0x15, 0x00, 0x25, 0x01} + size8(1) + count8(128) + kInput +
                          Bytes{0x09, 0x02} + size8(8) + count8(64) + kFeature + kEndCollection;

// One golden row holds a descriptor and the lengths and report-ID flag the walk must give for it;
// caseName turns the name into the test's suffix.
struct Case {
    const char* name;
    Bytes descriptor;
    ReportLengths expected;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class ReportDescriptorGolden : public testing::TestWithParam<Case> {};

// Each length counts one byte beyond the report's data, even with no report IDs: 128 one-bit
// buttons are 16 bytes and give 17, and 64 feature bytes give 65.
TEST_P(ReportDescriptorGolden, GivesWindowsLengths) {
    const Case& c = GetParam();
    const ReportLengths got = reportLengthsFromDescriptor(c.descriptor.data(), c.descriptor.size());
    EXPECT_EQ(got.input, c.expected.input);
    EXPECT_EQ(got.output, c.expected.output);
    EXPECT_EQ(got.feature, c.expected.feature);
    EXPECT_EQ(got.usesReportIds, c.expected.usesReportIds);
}

// Bits add up within a report and round up to bytes, so 3+5+1 bits make 2 bytes and give 3. With
// IDs, each type takes its largest report, so inputs of 8 and 3 bytes give 9. A pop returns to ID
// 1 and 8-bit size, so 4 bytes of input give 5. Lengths stop at 65535, whether from 65534+1, from
// 65535+1 or from a saturated product. A zero-bit report gives 0, not 1, and ID 0 leaves
// usesReportIds false. A cut short item or long item ends the walk but keeps what was already
// counted.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, ReportDescriptorGolden,
    testing::Values(
        Case{"KestroLike", kKestroLike, {17, 0, 65, false}}, Case{"Empty", {}, {0, 0, 0, false}},
        Case{"BitsRoundUpToBytes", size8(1) + count8(3) + kInput, {2, 0, 0, false}},
        Case{"ItemsOfOneReportAddUp",
             size8(1) + count8(3) + kInput + count8(5) + kInput + count8(1) + kInput,
             {3, 0, 0, false}},
        Case{"LargestReportIdWinsPerType",
             id(1) + size8(8) + count8(8) + kInput + count8(4) + kOutput + id(2) + count8(3) +
                 kInput + count8(20) + kOutput + id(3) + count8(32) + kFeature,
             {9, 21, 33, true}},
        Case{"ReportIdsCountedApart",
             // Two 6-byte inputs under different IDs are not one 12-byte report.
             id(1) + size8(8) + count8(6) + kInput + id(2) + kInput,
             {7, 0, 0, true}},
        Case{"PopRestoresSizeCountAndId",
             id(1) + size8(8) + count8(4) + kPush + id(2) + size8(16) + count8(10) + kFeature +
                 kPop + kInput,
             {5, 0, 21, true}},
        Case{"LongItemSkippedWithItsData",
             // The long item's data spells an Input item that must not count.
             size8(8) + count8(2) + Bytes{0xFE, 0x02, 0x10, 0x81, 0x02} + kOutput,
             {0, 3, 0, false}},
        Case{"TruncatedShortItemEndsWalk",
             size8(8) + count8(2) + kInput + Bytes{0x97, 0x01, 0x02},
             {3, 0, 0, false}},
        Case{"TruncatedMainItemNotCounted", size8(8) + count8(2) + Bytes{0x81}, {0, 0, 0, false}},
        Case{"TruncatedLongItemEndsWalk",
             size8(8) + count8(2) + kInput + Bytes{0xFE, 0x10, 0x00, 0x01, 0x02},
             {3, 0, 0, false}},
        Case{"HugeSizeTimesCountSaturates",
             size32(0xFFFFFFFF) + count32(0xFFFFFFFF) + kInput + kInput + kInput,
             {65535, 0, 0, false}},
        Case{"LengthJustBelowClamp", size8(8) + count16(65534) + kFeature, {0, 0, 65535, false}},
        Case{"LengthClampedToSixteenBits",
             size8(8) + count16(65535) + kFeature,
             {0, 0, 65535, false}},
        Case{"ReportIdZeroIgnored", id(0) + size8(8) + count8(4) + kInput, {5, 0, 0, false}},
        Case{"PopWithoutPushEndsWalk",
             size8(8) + count8(4) + kInput + kPop + count8(9) + kInput,
             {5, 0, 0, false}},
        Case{"ZeroBitReportIsNoReport", size8(8) + count8(0) + kInput + kOutput, {0, 0, 0, false}}),
    caseName);

// A thousand pushes run past the walk's bound, so the walk stops there. The later 50-byte input
// never counts, and input stays at 4 bytes plus one.
TEST(ReportDescriptor, PushBeyondBoundEndsWalk) {
    Bytes descriptor = size8(8) + count8(4) + kInput;
    for (int i = 0; i < 1000; ++i)
        descriptor = descriptor + kPush;
    descriptor = descriptor + count8(50) + kInput;
    const ReportLengths got = reportLengthsFromDescriptor(descriptor.data(), descriptor.size());
    EXPECT_EQ(got.input, 5);
}

TEST(ReportDescriptor, NeverReadsPastGivenSize) {
    // The bytes past the size would declare a large input report.
    const Bytes descriptor = size8(8) + count8(4) + kInput + count8(200) + kInput;
    // The visible part covers three items plus count8(200)'s two bytes, 8 bytes in all. The second
    // Input item lies outside the given size, so input stays at 5.
    const std::size_t visible = size8(8).size() + count8(4).size() + kInput.size() + 2;
    const ReportLengths got = reportLengthsFromDescriptor(descriptor.data(), visible);
    EXPECT_EQ(got.input, 5);
    // A null pointer gives zero lengths whatever size is passed.
    EXPECT_EQ(reportLengthsFromDescriptor(nullptr, 100).input, 0);
}

// hid-input gives keys to the buttons of whichever report carries them: a
// joystick may send its axes in one report and its buttons in another.
TEST(ButtonUsages, AreThoseOfTheReportThatCarriesThem) {
    // Buttons 1 to 128 are 128 one-bit fields; the axes are two 8-bit fields.
    const Bytes buttons = Bytes{0x05, 0x09, 0x19, 0x01, 0x29, 0x80, 0x15, 0x00, 0x25, 0x01} +
                          size8(1) + count8(128) + kInput;
    const Bytes axes = Bytes{0x05, 0x01, 0x09, 0x30, 0x09, 0x31} + size8(8) + count8(2) + kInput;
    // Each row is one layout; bits is the size the usage list must have, which is the bit count of
    // the report that holds the buttons.
    struct Row {
        const char* name;
        Bytes descriptor;
        std::size_t bits;
        std::size_t firstButton; // the bit of Button 1
    };
    const Row rows[] = {
        {"one report", kKestroLike, 128, 0},
        {"axes in report 1, buttons in report 2", id(1) + axes + id(2) + buttons, 128, 0},
        {"buttons in report 2, axes in report 1 after them", id(2) + buttons + id(1) + axes, 128,
         0},
        {"axes before the buttons in one report", axes + buttons, 144, 16},
        {"no button", id(1) + axes, 0, 0},
    };
    // The list has one entry per bit, and bits without a button usage are nullopt. Their count
    // therefore equals the first button's position, which is 16 when the two 8-bit axes share the
    // report.
    for (const Row& row : rows) {
        const auto usages = buttonUsages(row.descriptor.data(), row.descriptor.size(), 256);
        ASSERT_EQ(usages.size(), row.bits) << row.name;
        if (row.bits == 0)
            continue;
        EXPECT_EQ(static_cast<std::size_t>(std::count(usages.begin(), usages.end(), std::nullopt)),
                  row.firstButton)
            << row.name;
        // Both ends must hold buttons, numbered 1 at firstButton and 128 at the last bit.
        ASSERT_TRUE(usages[row.firstButton] && usages.back()) << row.name;
        EXPECT_EQ(usages[row.firstButton]->button, 1) << row.name;
        EXPECT_EQ(usages.back()->button, 128) << row.name;
    }
}

} // namespace
} // namespace kestro
