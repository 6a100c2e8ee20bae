/*
 * Tests DeviceLink against a simulated platform and a fake serial list. Scan_USB_devices fills the
 * list with the serials of interfaces it judges to be boards, and FindTheHid opens the interface
 * whose serial equals the list's current text. Each test plugs sim boards, some with injected
 * failures, then checks the list, the link's handles, capabilities and refusedBoard, and the
 * platform's counters for opens, closes, events and preparsed data. Tests call the scan before the
 * search, as start-up does, and call CloseBoard to release what the search opened.
 */
#include "device_link.h"
#include "fake_serial_list.h"
#include "sim/sim_platform.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using sim::Board;
using sim::saneBoard;

class DeviceLinkTest : public ::testing::Test {
protected:
    sim::SimPlatform platform;
    test::FakeSerialList serNo;
    // Declared after platform and serNo because members are initialised in declaration order;
    // moving it up would hand the link references to members not yet constructed.
    DeviceLink link{platform, serNo};

    // What start-up does: list the boards, then open the selected one.
    bool scanAndFind() {
        link.Scan_USB_devices();
        // Stores the result in deviceDetected as start-up does, so later reads and closes see the
        // same state.
        return link.deviceDetected = link.FindTheHid();
    }
    void expectNothingOpen() {
        // Zero open handles plus equal open and close counts shows that every handle opened during
        // the test was closed.
        EXPECT_EQ(platform.openHandles(), 0);
        EXPECT_EQ(platform.counters().opens, platform.counters().closes);
    }
};

struct IdentityCase {
    const char* what;
    std::uint16_t vendor;
    std::uint16_t product;
    // The board's string descriptor 42; nullopt makes the board have none.
    std::optional<std::u16string> name42;
    bool isBoard;
};

class IdentityRule : public DeviceLinkTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityRule, DecidesWhetherAnInterfaceIsABoard) {
    const IdentityCase& c = GetParam();
    Board board = saneBoard();
    board.vendorId = c.vendor;
    board.productId = c.product;
    board.name42 = c.name42;
    const auto id = platform.plug(board);

    link.Scan_USB_devices();
    // A board adds exactly one list item, and anything else adds none.
    EXPECT_EQ(serNo.items.size(), c.isBoard ? 1u : 0u) << c.what;
    // Another vendor's device is never asked for the board name.
    EXPECT_EQ(platform.board(id).string42Requests, c.vendor == KESTRO_VENDOR_ID ? 1 : 0) << c.what;
    expectNothingOpen();
}

INSTANTIATE_TEST_SUITE_P(
    Table, IdentityRule,
    ::testing::Values(
        IdentityCase{"first range start", KESTRO_VENDOR_ID, 0x1140, u"other", true},
        IdentityCase{"first range end", KESTRO_VENDOR_ID, 0x114A, u"other", true},
        IdentityCase{"second range start", KESTRO_VENDOR_ID, 0x1150, u"other", true},
        IdentityCase{"second range end", KESTRO_VENDOR_ID, 0x115A, u"other", true},
        IdentityCase{"below first range", KESTRO_VENDOR_ID, 0x113F, u"other", false},
        IdentityCase{"above first range", KESTRO_VENDOR_ID, 0x114B, u"other", false},
        IdentityCase{"below second range", KESTRO_VENDOR_ID, 0x114F, u"other", false},
        IdentityCase{"above second range", KESTRO_VENDOR_ID, 0x115B, u"other", false},
        IdentityCase{"out of range, named", KESTRO_VENDOR_ID, 0x114B, u"Kestro", true},
        IdentityCase{"name with more after it", KESTRO_VENDOR_ID, 0x2000, u"Kestro Box 2", true},
        IdentityCase{"name differs in case", KESTRO_VENDOR_ID, 0x2000, u"KESTRO", false},
        IdentityCase{"first five characters only", KESTRO_VENDOR_ID, 0x2000, u"Kestr", false},
        IdentityCase{"no string 42", KESTRO_VENDOR_ID, 0x2000, std::nullopt, false},
        IdentityCase{"in range, no string 42", KESTRO_VENDOR_ID, 0x1145, std::nullopt, true},
        IdentityCase{"first low byte zero", KESTRO_VENDOR_ID, 0x2000, u"\u4B00estro", false},
        IdentityCase{"other vendor, named, in range",
                     static_cast<std::uint16_t>(KESTRO_VENDOR_ID + 1), 0x1140, u"Kestro", false}),
    test::byWhat);

TEST_F(DeviceLinkTest, HighBytesOfTheNameAreNotCompared) {
    Board board = saneBoard();
    board.productId = 0x2000;
    // 0x014B has low byte 0x4B, which is 'K', so the name matches even though the full character
    // differs.
    board.name42 = std::u16string{char16_t(0x014B), u'e', u's', u't', u'r', u'o'};
    platform.plug(board);
    link.Scan_USB_devices();
    EXPECT_EQ(serNo.items.size(), 1u);
}

TEST_F(DeviceLinkTest, AFailedNameRequestDoesNotReuseAnEarlierInterfacesName) {
    Board named = saneBoard(u"A");
    named.productId = 0x2000;
    Board failing = saneBoard(u"B");
    failing.productId = 0x2000;
    // B's name request fails after A's has succeeded; B must stay off the list, not inherit A's
    // name.
    failing.fail.string42 = true;
    platform.plug(named);
    platform.plug(failing);

    link.Scan_USB_devices();
    EXPECT_EQ(serNo.items, (std::vector<std::string>{"A"}));
}

TEST_F(DeviceLinkTest, OpensTheBoardWhoseSerialEqualsTheListText) {
    const auto a = platform.plug(saneBoard(u"A"));
    const auto b = platform.plug(saneBoard(u"B"));
    link.Scan_USB_devices();
    // The scan leaves the last listed serial selected, here B.
    ASSERT_EQ(serNo.text(), "B");

    ASSERT_TRUE(link.FindTheHid());
    EXPECT_EQ(link.devicePath, sim::SimPlatform::pathOf(b));
    // A was opened, identified, compared and closed on the way.
    EXPECT_EQ(platform.board(a).opens, 2);
    // B's third open is the separate read handle, which is why two handles stay open.
    EXPECT_EQ(platform.board(b).opens, 3);
    EXPECT_EQ(platform.openHandles(), 2);
    EXPECT_NE(link.featureHandle, kNoHandle);
    EXPECT_NE(link.readHandle, kNoHandle);
}

TEST_F(DeviceLinkTest, DuplicateSerialsOpenTheFirstInEnumerationOrder) {
    const auto first = platform.plug(saneBoard(u"SAME"));
    platform.plug(saneBoard(u"SAME"));
    ASSERT_TRUE(scanAndFind());
    EXPECT_EQ(serNo.items.size(), 2u);
    // The selection is the second item, yet the first board plugged opens, because the search
    // stops at the first match.
    EXPECT_EQ(serNo.selected, 1);
    EXPECT_EQ(link.devicePath, sim::SimPlatform::pathOf(first));
}

TEST_F(DeviceLinkTest, EmptyListTextMatchesOnlyAnEmptySerial) {
    platform.plug(saneBoard(u"A"));
    EXPECT_FALSE(link.FindTheHid()); // nothing listed yet: the text is empty
    expectNothingOpen();

    // An empty serial equals the empty text, so this board matches where A did not.
    const auto blank = platform.plug(saneBoard(u""));
    EXPECT_TRUE(link.FindTheHid());
    EXPECT_EQ(link.devicePath, sim::SimPlatform::pathOf(blank));
}

TEST_F(DeviceLinkTest, SerialComparisonIsExact) {
    platform.plug(saneBoard(u"abc"));
    // The list is filled directly, so no scan runs and only the exact-case comparison decides.
    serNo.items = {"ABC"};
    serNo.selected = 0;
    EXPECT_FALSE(link.FindTheHid());
    expectNothingOpen();
}

TEST_F(DeviceLinkTest, ABoardWhoseSerialCannotBeReadIsSkipped) {
    Board board = saneBoard(u"");
    // The unread serial would otherwise compare equal to the empty text; skipping the board keeps
    // it from opening.
    board.fail.serial = true;
    platform.plug(board);
    EXPECT_FALSE(link.FindTheHid());
    expectNothingOpen();
}

TEST_F(DeviceLinkTest, FailuresBeforeIdentificationSkipTheInterface) {
    // Each failure gets a fresh platform and link, so one failure's board cannot affect the next
    // run.
    for (auto fail : {&sim::Failures::open, &sim::Failures::attributes}) {
        sim::SimPlatform local;
        test::FakeSerialList list;
        DeviceLink localLink{local, list};
        Board board = saneBoard(u"");
        board.fail.*fail = true;
        local.plug(board);
        EXPECT_FALSE(localLink.FindTheHid());
        EXPECT_EQ(local.openHandles(), 0);
    }
}

TEST_F(DeviceLinkTest, SecondOpenFailingStillReportsTheBoardOpen) {
    Board board = saneBoard();
    board.fail.secondOpen = true;
    platform.plug(board);
    ASSERT_TRUE(scanAndFind());
    // The search still reports success with only the feature handle open; reads then fail, and
    // CloseBoard releases that handle.
    EXPECT_EQ(link.readHandle, kNoHandle);
    // The buffer is one byte larger than the 1000 bytes requested.
    std::uint8_t buffer[1001] = {};
    EXPECT_EQ(link.ReadInputReports(buffer, 1000).outcome, ReadOutcome::Failed);
    link.CloseBoard();
    expectNothingOpen();
}

TEST_F(DeviceLinkTest, CapabilitiesComeFromTheOpenBoard) {
    Board board = saneBoard();
    // Input length 20, feature length 33; the middle value is not checked here.
    board.caps = {20, 0, 33};
    platform.plug(board);
    ASSERT_TRUE(scanAndFind());
    EXPECT_EQ(link.deviceCapabilities.InputReportByteLength, 20);
    EXPECT_EQ(link.deviceCapabilities.FeatureReportByteLength, 33);
    EXPECT_EQ(platform.counters().preparsedObtained, 1);
    EXPECT_EQ(platform.counters().preparsedFreed, 1);
}

TEST_F(DeviceLinkTest, FailedCapabilitiesKeepThePreviousBoardsLengths) {
    Board first = saneBoard(u"A");
    first.caps = {20, 0, 40};
    const auto a = platform.plug(first);
    ASSERT_TRUE(scanAndFind());
    link.CloseBoard();
    platform.unplug(a);

    Board second = saneBoard(u"B");
    second.fail.capabilities = true;
    platform.plug(second);
    ASSERT_TRUE(scanAndFind());
    // The second board's capability request fails, so the lengths read from A (feature 40) remain.
    EXPECT_EQ(link.deviceCapabilities.FeatureReportByteLength, 40);
    EXPECT_EQ(platform.counters().preparsedObtained, platform.counters().preparsedFreed);
}

TEST_F(DeviceLinkTest, ReopeningReusesTheReadEventAndLeaksNothing) {
    const auto id = platform.plug(saneBoard());
    // Each round opens, closes, unplugs, rescans so the link sees the board gone, and plugs a
    // fresh board. The counts expect one event across all rounds and one preparsed object obtained
    // and freed per open.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(scanAndFind());
        EXPECT_EQ(link.readOverlapped.hEvent, link.readEvent);
        EXPECT_EQ(link.readOverlapped.Offset, 0u);
        // Cleared before closing, as the link would see it after a board is lost.
        link.deviceDetected = false;
        link.CloseBoard();
        platform.unplug(id);
        link.Scan_USB_devices();
        platform.plug(saneBoard());
    }
    EXPECT_EQ(platform.counters().eventsCreated, 1);
    EXPECT_EQ(platform.counters().preparsedObtained, 3);
    EXPECT_EQ(platform.counters().preparsedFreed, 3);
    EXPECT_EQ(platform.counters().setsCreated, platform.counters().setsDestroyed);
    expectNothingOpen();
}

TEST_F(DeviceLinkTest, ReadsHandBackEveryReportInTheOrderItCame) {
    const auto id = platform.plug(saneBoard());
    ASSERT_TRUE(scanAndFind());
    // Each button report is 17 bytes, and report n arrives at n milliseconds.
    for (int n = 0; n < 100; ++n)
        platform.queueInputReport(id, sim::buttonReport({static_cast<std::uint8_t>(n)}),
                                  ReportTime(std::chrono::milliseconds(n)));
    std::vector<std::uint8_t> buffer(1000);
    std::vector<ReportTime> arrivals;
    // A 1000-byte read holds 58 reports (58×17 = 986; 59 would need 1003), so the first read
    // returns 0–57 and the second returns 58–99, which is 42 reports or 714 bytes.
    for (const auto& [first, last] : {std::pair{0, 57}, std::pair{58, 99}}) {
        const ReadResult read = link.ReadInputReports(buffer.data(), 1000, &arrivals);
        ASSERT_EQ(read.outcome, ReadOutcome::Reports);
        ASSERT_EQ(read.count, (last - first + 1) * 17u);
        // Byte 1 is the first data byte after each report's leading byte; count − 16 is the same
        // position in the last report.
        EXPECT_EQ(buffer[1], first);
        EXPECT_EQ(buffer[read.count - 16], last);
        ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(last - first + 1));
        EXPECT_EQ(arrivals.back(), ReportTime(std::chrono::milliseconds(last)));
    }
    EXPECT_EQ(link.ReadInputReports(buffer.data(), 1000).outcome, ReadOutcome::NothingQueued);
}

// A report longer than the read must not make every tick close, find and
// read back the board: it stays open, shows nothing, and is still lost.
TEST_F(DeviceLinkTest, ABoardWhoseReportsOutgrowTheReadStaysOpenUntilItGoes) {
    Board board = saneBoard();
    board.caps.InputReportByteLength = 1001;
    const auto id = platform.plug(board);
    ASSERT_TRUE(scanAndFind());
    // A 1001-byte report cannot fit the 1000-byte read, so the read reports nothing queued and
    // leaves the buffer untouched.
    platform.queueInputReport(id, sim::buttonReport({0xFF}, 1001));
    std::vector<std::uint8_t> buffer(1000);
    EXPECT_EQ(link.ReadInputReports(buffer.data(), 1000).outcome, ReadOutcome::NothingQueued);
    EXPECT_EQ(buffer[1], 0);
    platform.unplug(id);
    // Only unplugging turns the read into a failure.
    EXPECT_EQ(link.ReadInputReports(buffer.data(), 1000).outcome, ReadOutcome::Failed);
}

TEST_F(DeviceLinkTest, ClosingTwiceClosesOnce) {
    platform.plug(saneBoard());
    ASSERT_TRUE(scanAndFind());
    link.CloseBoard();
    const int closes = platform.counters().closes;
    link.CloseBoard();
    // The second close must not close anything again; both handles already read kNoHandle.
    EXPECT_EQ(platform.counters().closes, closes);
    EXPECT_EQ(link.featureHandle, kNoHandle);
    EXPECT_EQ(link.readHandle, kNoHandle);
}

TEST_F(DeviceLinkTest, SearchSetsSecurityRecordForEveryOpen) {
    platform.plug(saneBoard());
    scanAndFind();
    // The search fills the security record before it opens anything.
    EXPECT_EQ(link.handleSecurity.nLength, 12u);
    EXPECT_EQ(link.handleSecurity.bInheritHandle, -1);
    EXPECT_EQ(link.handleSecurity.lpSecurityDescriptor, nullptr);
}

TEST_F(DeviceLinkTest, ARefusedBoardIsRememberedUntilABoardOpens) {
    Board refused = saneBoard(u"R");
    refused.fail.accessDenied = true;
    refused.node = "/dev/hidraw7";
    // A Kestro-vendor board whose open is denied is recorded with its hidraw node.
    const auto r = platform.plug(refused);
    Board keyboard = saneBoard(u"K");
    // A foreign vendor's denied open is not recorded and must not overwrite R.
    keyboard.vendorId = 0x046D;
    keyboard.fail.accessDenied = true;
    platform.plug(keyboard);

    link.Scan_USB_devices();
    ASSERT_TRUE(link.refusedBoard.has_value());
    EXPECT_EQ(link.refusedBoard->node, "/dev/hidraw7");
    EXPECT_TRUE(serNo.items.empty());

    // Once R opens, the search clears the record.
    platform.board(r).fail.accessDenied = false;
    ASSERT_TRUE(scanAndFind());
    EXPECT_FALSE(link.refusedBoard.has_value());
}

TEST_F(DeviceLinkTest, ABoardWhoseNameCannotBeReadForWantOfAccessIsRefused) {
    struct Row {
        const char* what;
        std::uint16_t vendor;
        std::uint16_t product;
        bool refused;
        bool listed;
    };
    // Only boards that need string 42 to qualify are refused when the name request is denied; an
    // in-range product is listed without it, and a foreign vendor is never asked. A refused record
    // carries the USB node, the interface path and the product id.
    const Row rows[] = {
        {"named product", KESTRO_VENDOR_ID, 0x2000, true, false},
        {"just outside a range", KESTRO_VENDOR_ID, 0x114B, true, false},
        {"product in range", KESTRO_VENDOR_ID, 0x1140, false, true},
        {"other vendor", static_cast<std::uint16_t>(KESTRO_VENDOR_ID + 1), 0x2000, false, false},
    };
    for (const Row& row : rows) {
        sim::SimPlatform local;
        test::FakeSerialList list;
        DeviceLink localLink{local, list};
        Board board = saneBoard(u"N");
        board.vendorId = row.vendor;
        board.productId = row.product;
        board.fail.string42AccessDenied = true;
        board.node = "/dev/hidraw4";
        board.usbNode = "/dev/bus/usb/001/007";
        const auto id = local.plug(board);

        // The scan and the search that follows it tell the same.
        for (bool search : {false, true}) {
            if (search)
                EXPECT_EQ(localLink.FindTheHid(), row.listed) << row.what;
            else
                localLink.Scan_USB_devices();
            ASSERT_EQ(localLink.refusedBoard.has_value(), row.refused) << row.what;
            if (row.refused) {
                EXPECT_EQ(localLink.refusedBoard->node, "/dev/bus/usb/001/007") << row.what;
                EXPECT_EQ(localLink.refusedBoard->path, sim::SimPlatform::pathOf(id)) << row.what;
                EXPECT_EQ(localLink.refusedBoard->productId, row.product) << row.what;
            }
        }
        EXPECT_EQ(list.items.size(), row.listed ? 1u : 0u) << row.what;
        // Closing even when nothing opened checks that the scan and the search left no handle
        // behind.
        localLink.CloseBoard();
        EXPECT_EQ(local.openHandles(), 0) << row.what;
    }
}

TEST_F(DeviceLinkTest, OnlyKestroBoardsRefusedCountAsRefused) {
    Board keyboard = saneBoard(u"K");
    keyboard.vendorId = 0x046D;
    keyboard.fail.accessDenied = true;
    platform.plug(keyboard);
    Board plainFailure = saneBoard(u"F");
    // A Kestro board whose open fails for a reason other than denied access is not counted as
    // refused either.
    plainFailure.fail.open = true;
    platform.plug(plainFailure);
    link.Scan_USB_devices();
    EXPECT_FALSE(link.refusedBoard.has_value());
}

} // namespace
} // namespace kestro
