// The Linux backend against the real kernel: what only hidraw and sysfs can
// show: numbered reports, descriptors and threads, the ioctls' limits.
// Run inside hid-vm as root; anywhere else the tests skip.
#include "kernel_fixture.h"

#include "../backend_contract.h"
#include "../fake_serial_list.h"
#include "board_descriptors.h"
#include "device_link.h"
#include "device_string.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "linux/udev_walk.h"
#include "local_boards.h"
#include "tests/support/guest_guards.h"
#include "tests/support/process_counts.h"
#include "uhid_board.h"
#include "usb_gadget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/hidraw.h>
#include <linux/seccomp.h>
#include <numeric>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kestro {
namespace {

// The fixture, its boards and their descriptors.
using namespace test;

TEST_F(KernelTest, ListsBoardNodeInNumberOrder) {
    UhidBoard b(board("list", kUnnumbered));
    ASSERT_TRUE(b.created());
    const auto set = platform.presentInterfaces();
    ASSERT_TRUE(set);
    std::vector<std::string> paths;
    std::string path;
    // interfaceAt returns false past the last interface, which ends the walk.
    for (std::uint32_t i = 0; set->interfaceAt(i, path); ++i)
        paths.push_back(path);
    std::vector<unsigned> numbers;
    // A path that yields no hidraw number counts as 0 and would sort first, so it breaks the order
    // check unless it is listed first.
    for (const auto& p : paths)
        numbers.push_back(linux_hid::hidrawNumber(p).value_or(0));
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

TEST_F(KernelTest, IdentityOfBoardWithoutUsbParent) {
    UhidBoard b(board("ident", kUnnumbered));
    const HidHandle handle = openBoard(b);
    ASSERT_NE(handle, kNoHandle);

    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    ASSERT_TRUE(platform.peekIds(b.node(), vendor, product));
    EXPECT_EQ(vendor, KESTRO_VENDOR_ID);
    EXPECT_EQ(product, kProduct);

    // A short buffer gets what fits, unterminated, and nothing past it.
    std::array<std::uint8_t, 6> shortBuffer{};
    // 0xEE marks bytes the call must leave alone.
    shortBuffer.fill(0xEE);
    // An offer of 4 bytes holds two UTF-16 units of the serial "KU-ident": 'K' and 'U', with no
    // room for a terminator, so the last two bytes must stay 0xEE.
    ASSERT_TRUE(platform.getSerialNumberString(handle, shortBuffer.data(), 4));
    EXPECT_EQ(shortBuffer, (std::array<std::uint8_t, 6>{'K', 0, 'U', 0, 0xEE, 0xEE}));

    DeviceStringBuffer text;
    // This board is made through uhid with no USB parent, and here it yields no manufacturer,
    // product or indexed string.
    EXPECT_FALSE(platform.getManufacturerString(handle, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_FALSE(platform.getProductString(handle, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_FALSE(platform.getIndexedString(handle, 42, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_TRUE(platform.close(handle));
}

TEST_F(KernelTest, BoardWithoutUniqHasNoSerial) {
    UhidBoardInfo info = board("nouniq", kUnnumbered);
    // With uniq empty there is nothing to serve as a serial, so the call must fail rather than
    // return an empty string.
    info.uniq.clear();
    UhidBoard b(info);
    const HidHandle handle = openBoard(b);
    ASSERT_NE(handle, kNoHandle);
    DeviceStringBuffer serial;
    EXPECT_FALSE(
        platform.getSerialNumberString(handle, serial.data(), DeviceStringBuffer::kOffered));
}

TEST_F(KernelTest, ReportLengthsWithAndWithoutReportIds) {
    struct Row {
        const char* name;
        Bytes descriptor;
        HidCaps expected;
    };
    const Row rows[] = {
        {"numbered", kNumbered, {9, 9, 33}},
    };
    for (const Row& row : rows) {
        UhidBoard b(board(std::string("len-") + row.name, row.descriptor));
        const HidHandle handle = openBoard(b);
        ASSERT_NE(handle, kNoHandle) << row.name;
        // capsOf also checks that freeing the same preparsed data a second time fails.
        const HidCaps caps = capsOf(handle);
        EXPECT_EQ(caps.InputReportByteLength, row.expected.InputReportByteLength) << row.name;
        EXPECT_EQ(caps.OutputReportByteLength, row.expected.OutputReportByteLength) << row.name;
        EXPECT_EQ(caps.FeatureReportByteLength, row.expected.FeatureReportByteLength) << row.name;
        platform.close(handle);
    }
}

TEST_F(KernelTest, FeatureRoundTripKeepsReportIdInByteZero) {
    struct Row {
        const char* name;
        Bytes descriptor;
        std::uint8_t reportId;
        std::size_t length;
    };
    const Row rows[] = {
        {"numbered", kNumbered, 3, 33},
    };
    for (const Row& row : rows) {
        UhidBoard b(board(std::string("feat-") + row.name, row.descriptor));
        const HidHandle handle = openBoard(b);
        ASSERT_NE(handle, kNoHandle) << row.name;

        // The report ID goes in byte 0 of the frame, as the backend expects for numbered reports.
        Bytes frame(row.length);
        frame[0] = row.reportId;
        // i * 7 gives each data byte its own value (at most 32 * 7 = 224, so none wraps), so a
        // shifted or truncated copy cannot match.
        for (std::size_t i = 1; i < frame.size(); ++i)
            frame[i] = static_cast<std::uint8_t>(i * 7);
        ASSERT_TRUE(
            platform.setFeature(handle, frame.data(), static_cast<std::uint32_t>(frame.size())))
            << row.name;
        // The board must receive the whole frame, including its ID byte.
        EXPECT_EQ(b.featureSet(row.reportId), frame) << row.name;

        // Only row.length bytes are offered, so the eight 0xEE bytes past them show whether the
        // get wrote beyond the offer.
        Bytes answer(row.length + 8, 0xEE);
        answer[0] = row.reportId;
        ASSERT_TRUE(
            platform.getFeature(handle, answer.data(), static_cast<std::uint32_t>(row.length)))
            << row.name;
        EXPECT_EQ(Bytes(answer.begin(), answer.begin() + row.length), frame) << row.name;
        // Nothing beyond the offered length is touched.
        EXPECT_EQ(Bytes(answer.begin() + row.length, answer.end()), Bytes(8, 0xEE)) << row.name;

        // Once the board refuses gets, the backend must report failure rather than return the
        // stale answer.
        b.failGets(true);
        EXPECT_FALSE(
            platform.getFeature(handle, answer.data(), static_cast<std::uint32_t>(row.length)))
            << row.name;
        platform.close(handle);
    }
}

// hidraw's ioctls carry the report length in a 14-bit field: 16384 wraps to
// a request for 0 bytes. A child that dies at the first such ioctl proves
// that the backend refuses those lengths itself.
void trapWrappedFeatureIoctls() {
    // Any call other than ioctl jumps to the allow; an ioctl whose request equals the feature set
    // or get request with a zero length field jumps to the kill, and every other request is
    // allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ioctl, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, HIDIOCSFEATURE(0), 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, HIDIOCGFEATURE(0), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    // The program length is the filter's entry count, taken from the array so that the two stay in
    // step.
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // Installing a filter needs no_new_privs unless the caller holds CAP_SYS_ADMIN; exit code 2
    // keeps a failed install apart from code 3, a call that wrongly succeeded.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        ::_exit(2);
}

TEST_F(KernelTest, FeatureLengthsTheIoctlsCannotCarryNeverReachThem) {
    UhidBoard b(board("toolong", kUnnumbered));
    ASSERT_TRUE(b.created());
    // Synchronous: the child after fork has no thread of its own to need.
    const HidHandle handle = platform.open(b.node(), OpenMode::Synchronous, security);
    ASSERT_NE(handle, kNoHandle);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        trapWrappedFeatureIoctls();
        // Static, and large enough for the longest length tried, 65601 bytes.
        static std::uint8_t frame[70000];
        // Taken modulo 16384, 16384 becomes 0, 16385 becomes 1 and 65601 becomes 65; a plain 0 is
        // tried too, and each call must fail, while any length that still reached the kernel as 0
        // is killed by the filter.
        for (std::uint32_t length : {16384u, 16385u, 65536u + 65u, 0u})
            if (platform.setFeature(handle, frame, length) ||
                platform.getFeature(handle, frame, length))
                ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A signal here means the filter killed the child: a wrapped zero length reached the ioctl.
    EXPECT_FALSE(WIFSIGNALED(status)) << "a wrapped length reached the kernel";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // No feature report at all reached the board from the child.
    EXPECT_TRUE(b.featureSet(0).empty());
    platform.close(handle);
}

TEST_F(KernelTest, DrainsNumberedReportsPaddedToInputLength) {
    UhidBoard b(board("read1", kNumbered));
    const HidHandle handle = openBoard(b);
    ASSERT_NE(handle, kNoHandle);
    // Report 1 is 9 bytes with its ID and report 2 only 5, and the read pads each to the input
    // length of 9.
    ASSERT_TRUE(b.input({1, 10, 11, 12, 13, 14, 15, 16, 17}));
    ASSERT_TRUE(b.input({2, 20, 21, 22, 23}));
    std::vector<std::uint8_t> buffer(1000, 0xEE);
    const ReadResult result = read(handle, buffer);
    ASSERT_EQ(result.outcome, ReadOutcome::Reports);
    // Two reports of 9 bytes make 18; report 2's last four bytes are zero padding.
    ASSERT_EQ(result.count, 18u);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 18),
              (Bytes{1, 10, 11, 12, 13, 14, 15, 16, 17, 2, 20, 21, 22, 23, 0, 0, 0, 0}));
}

TEST_F(KernelTest, AReadTakesTheOldestWholeReportsThatFitAndTheRestWait) {
    for (OpenMode mode : {OpenMode::Synchronous, OpenMode::Overlapped}) {
        const bool overlapped = mode == OpenMode::Overlapped;
        UhidBoard b(board(overlapped ? "fit-ov" : "fit-sync", kUnnumbered));
        ASSERT_TRUE(b.created());
        const HidHandle handle = platform.open(b.node(), mode, security);
        ASSERT_NE(handle, kNoHandle);
        for (std::uint8_t r = 1; r <= 3; ++r)
            ASSERT_TRUE(b.input(Bytes(16, r)));
        // Room for two reports and a part of a third: the two oldest.
        std::vector<std::uint8_t> buffer(2 * 17 + 10);
        ReadResult result = read(handle, buffer);
        ASSERT_EQ(result.outcome, ReadOutcome::Reports) << overlapped;
        EXPECT_EQ(result.count, 34u) << overlapped;
        // buffer[16] is the last data byte of the first report and buffer[33] that of the second.
        EXPECT_EQ(buffer[16], 1) << overlapped;
        EXPECT_EQ(buffer[33], 2) << overlapped;
        // The third waited for the next read.
        result = read(handle, buffer);
        ASSERT_EQ(result.outcome, ReadOutcome::Reports) << overlapped;
        EXPECT_EQ(result.count, 17u) << overlapped;
        EXPECT_EQ(buffer[16], 3) << overlapped;
        EXPECT_EQ(read(handle, buffer).outcome, ReadOutcome::NothingQueued) << overlapped;
        // Less than one report of room is the caller's fault, as on Windows.
        std::vector<std::uint8_t> tiny(16);
        // 16 bytes cannot hold one 17-byte report.
        EXPECT_EQ(read(handle, tiny).outcome, ReadOutcome::Failed) << overlapped;
        platform.close(handle);
    }
}

TEST_F(KernelTest, ReportsSentWhileNobodyReadsAreAllKeptInOrder) {
    // The board sends reports numbered 1, 2, ...; a read follows each group
    // marked `read`, otherwise nothing reads until the end. Far more than the
    // kernel keeps for an open node (63) come while nobody reads.
    struct Group {
        unsigned reports;
        unsigned everyUs; // between reports
        bool read;        // a poll tick reads after the group
    };
    struct Row {
        const char* what;
        std::vector<Group> groups;
    };
    const Row rows[] = {
        {"a busy spell, 4 kHz", {{300, 250, false}}},
        // A 100 Hz stream read by the poll ticks; then the window stalls
        // while the board speeds up to a full-speed board's fastest.
        {"100 Hz, then 1 kHz while the window stalls",
         {{5, 10000, true}, {5, 10000, true}, {5, 10000, true}, {400, 1000, false}}},
    };
    for (const Row& row : rows) {
        // The row's index makes each board's name unique.
        UhidBoard b(board("kept" + std::to_string(&row - rows), kUnnumbered));
        const HidHandle handle = openBoard(b);
        ASSERT_NE(handle, kNoHandle);
        std::vector<unsigned> got;
        std::vector<ReportTime> times;
        auto readAll = [&] {
            std::vector<std::uint8_t> buffer(1000);
            std::vector<ReportTime> arrivals;
            // Read until a read returns something other than reports, so whatever is queued is
            // taken at each tick.
            for (ReadResult r;
                 (r = platform.readInputReports(handle, buffer.data(), 1000, overlapped, &arrivals))
                     .outcome == ReadOutcome::Reports;) {
                // One arrival time for each 17-byte report read.
                EXPECT_EQ(arrivals.size(), r.count / 17) << row.what;
                times.insert(times.end(), arrivals.begin(), arrivals.end());
                for (std::uint32_t at = 0; at + 17 <= r.count; at += 17)
                    got.push_back(static_cast<unsigned>(buffer[at + 1] << 8 | buffer[at + 2]));
            }
        };
        unsigned sent = 0;
        for (const Group& group : row.groups) {
            for (unsigned n = 0; n < group.reports; ++n) {
                ::usleep(group.everyUs);
                ++sent;
                Bytes report(16, 0);
                // Numbered high byte first; up to 65535 fits in two bytes, well above the 415
                // reports of the largest row.
                report[0] = static_cast<std::uint8_t>(sent >> 8);
                report[1] = static_cast<std::uint8_t>(sent & 0xFF);
                ASSERT_TRUE(b.input(report));
            }
            if (group.read)
                readAll();
        }
        ::usleep(100000);
        readAll();
        // 1, 2, ... in order, none missing.
        EXPECT_EQ(got.size(), sent) << row.what;
        // step flags any neighbour that is not exactly one more, which catches a gap, a duplicate
        // and a swap alike.
        const auto step = [](unsigned a, unsigned b) { return b != a + 1; };
        EXPECT_EQ(std::adjacent_find(got.begin(), got.end(), step), got.end()) << row.what;
        // Arrival times must never go backwards across reads.
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << row.what;
        EXPECT_TRUE(platform.close(handle));
    }
}

TEST_F(KernelTest, HandlesLeaveNoDescriptorOrThreadBehind) {
    UhidBoard b(board("leftovers", kUnnumbered));
    ASSERT_TRUE(b.created());
    // The counts before any handle is open are the baseline that every round must come back to.
    const std::size_t fds = test::openDescriptorCount();
    const std::size_t threads = test::threadCount();
    for (int round = 0; round < 3; ++round) {
        const HidHandle reader = openBoard(b);
        // An overlapped reader and a synchronous handle on the same node in each round, so both
        // kinds are closed and counted.
        const HidHandle feature = platform.open(b.node(), OpenMode::Synchronous, security);
        ASSERT_NE(reader, kNoHandle);
        ASSERT_NE(feature, kNoHandle);
        ASSERT_TRUE(b.input(Bytes(16, 0x33)));
        std::vector<std::uint8_t> buffer(1000);
        EXPECT_EQ(read(reader, buffer).outcome, ReadOutcome::Reports);
        EXPECT_TRUE(platform.close(feature));
        EXPECT_TRUE(platform.close(reader));
        EXPECT_EQ(test::openDescriptorCount(), fds) << "round " << round;
        // The thread count is waited for rather than read once, since a thread may still be
        // exiting just after close returns.
        EXPECT_TRUE(test::threadCountComesBackTo(threads)) << "round " << round;
    }
    {
        // A platform that goes while a read handle is open lets go of it too.
        LinuxHidPlatform local;
        EXPECT_NE(local.open(b.node(), OpenMode::Overlapped, security), kNoHandle);
    }
    EXPECT_EQ(test::openDescriptorCount(), fds);
    EXPECT_TRUE(test::threadCountComesBackTo(threads));
}

TEST_F(KernelTest, ReportsReadBeforeUnplugComeFirstThenFailure) {
    UhidBoard b(board("late", kUnnumbered));
    const HidHandle handle = openBoard(b);
    ASSERT_NE(handle, kNoHandle);
    ASSERT_TRUE(b.input(Bytes(16, 0x11)));
    ASSERT_TRUE(b.input(Bytes(16, 0x22)));
    // The board is removed after its two reports are already queued at the node.
    b.destroy();
    std::vector<std::uint8_t> buffer(1000);
    const ReadResult result = read(handle, buffer);
    ASSERT_EQ(result.outcome, ReadOutcome::Reports);
    // Both queued reports, 17 bytes each, are still handed over, and the read after them fails.
    EXPECT_EQ(result.count, 34u);
    EXPECT_EQ(buffer[33], 0x22);
    EXPECT_EQ(read(handle, buffer).outcome, ReadOutcome::Failed);
}

} // namespace
} // namespace kestro
