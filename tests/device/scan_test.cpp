/*
 * Runs device scans over a simulated platform and checks what lands in a fake serial-number list:
 * one item per board with a readable serial, the last item selected, and the list enabled only for
 * more than one board. It also checks that no handles or device sets are left open. Further cases
 * cover a board whose serial fails, the list not being ready during the scan's own selections,
 * replugged boards keeping their place, and how long or wide serials are cut to text.
 */
#include "device_link.h"
#include "fake_serial_list.h"
#include "sim/sim_platform.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using sim::saneBoard;

struct ScanCase {
    const char* what;
    std::vector<std::u16string> serials;
    std::vector<std::string> items;
    bool enabled;
};

class ScanStates : public ::testing::TestWithParam<ScanCase> {};

// The stale item must be replaced, not kept. Selected is the last index, which is -1 for an empty
// list, and a single board leaves the list disabled.
TEST_P(ScanStates, ListsEveryBoardAndSelectsTheLast) {
    const ScanCase& c = GetParam();
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    serNo.items = {"stale"};
    serNo.selected = 0;
    DeviceLink link{platform, serNo};
    for (const auto& serial : c.serials)
        platform.plug(saneBoard(serial));

    link.Scan_USB_devices();

    EXPECT_EQ(serNo.items, c.items) << c.what;
    EXPECT_EQ(serNo.selected, static_cast<int>(c.items.size()) - 1) << c.what;
    EXPECT_EQ(serNo.enabled, c.enabled) << c.what;
    // Every handle the scan opened must be closed, and every device set it created must be
    // destroyed.
    EXPECT_TRUE(link.serialListReady);
    EXPECT_EQ(platform.openHandles(), 0);
    EXPECT_EQ(platform.counters().setsCreated, platform.counters().setsDestroyed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScanStates,
    ::testing::Values(ScanCase{"none", {}, {}, false}, ScanCase{"one", {u"A"}, {"A"}, false},
                      ScanCase{"three", {u"A", u"B", u"C"}, {"A", "B", "C"}, true},
                      ScanCase{"duplicates", {u"D", u"D"}, {"D", "D"}, true},
                      ScanCase{"empty serial", {u""}, {""}, false}),
    test::byWhat);

// The mute board is skipped entirely, so one item remains and the list stays disabled.
TEST(Scan, ABoardWithoutReadableSerialIsNotListedNorCounted) {
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    DeviceLink link{platform, serNo};
    auto mute = saneBoard(u"M");
    mute.fail.serial = true;
    platform.plug(mute);
    platform.plug(saneBoard(u"A"));

    link.Scan_USB_devices();
    EXPECT_EQ(serNo.items, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(serNo.enabled);
}

TEST(Scan, ItsOwnSelectionsHappenWhileTheListIsNotReady) {
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    DeviceLink link{platform, serNo};
    platform.plug(saneBoard(u"A"));
    platform.plug(saneBoard(u"B"));
    std::vector<bool> readyAtSelection;
    // Records readiness at each selection the scan makes. Both selections must see false, no
    // feature report may be sent, and no board may be detected.
    serNo.onSelect = [&] { readyAtSelection.push_back(link.serialListReady); };

    link.Scan_USB_devices();
    EXPECT_EQ(readyAtSelection, (std::vector<bool>{false, false}));
    EXPECT_EQ(platform.counters().featureReportsSent, 0);
    EXPECT_FALSE(link.deviceDetected);
}

// A board plugged in again keeps its place in the list, wherever the walk
// finds it now, also while another board is open.
TEST(Scan, AReplugKeepsTheListOrder) {
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    DeviceLink link{platform, serNo};
    const auto a = platform.plug(saneBoard(u"A"));
    platform.plug(saneBoard(u"B"));
    link.Scan_USB_devices();
    platform.unplug(a);
    link.Scan_USB_devices();
    const auto again = platform.plug(saneBoard(u"A"));
    platform.plug(saneBoard(u"C"));
    link.Scan_USB_devices();
    EXPECT_EQ(serNo.items, (std::vector<std::string>{"A", "B", "C"}));
    // The open board is the selected last one, C. Replugging A while C is open must not move A
    // from first place.
    ASSERT_TRUE(link.FindTheHid());
    platform.unplug(again);
    platform.plug(saneBoard(u"A"));
    link.ListBoardsWhileOpen();
    EXPECT_EQ(serNo.items, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(link.listedSerials, serNo.items);
    EXPECT_EQ(serNo.text(), "C");
}

TEST(Scan, LongAndWideSerialsAreDecodedByTheirLowBytes) {
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    DeviceLink link{platform, serNo};
    platform.plug(saneBoard(std::u16string(60, u'9')));
    platform.plug(saneBoard(u"AB\u0143C"));
    platform.plug(saneBoard(u"XY\u0100Z"));

    link.Scan_USB_devices();
    ASSERT_EQ(serNo.items.size(), 3u);
    // Sixty digits are cut to 50. Each UTF-16 unit keeps only its low byte, so U+0143 becomes C
    // and U+0100 becomes 0, which ends the text at XY.
    EXPECT_EQ(serNo.items[0], std::string(50, '9'));
    EXPECT_EQ(serNo.items[1], "ABCC");
    EXPECT_EQ(serNo.items[2], "XY");
}

} // namespace
} // namespace kestro
