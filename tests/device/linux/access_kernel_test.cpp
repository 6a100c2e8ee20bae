// The Linux backend against the real kernel: access and identity (a foreign
// vendor's node never opened, a refused open, the names a gadget board gives
// through usbfs), and the backend contract on uhid and configfs gadget boards.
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

TEST_F(KernelTest, ForeignVendorNodeIsNeverOpened) {
    UhidBoard b(board("foreign", kUnnumbered, kForeignVendor));
    ASSERT_TRUE(b.created());
    const std::size_t before = test::openDescriptorCount();
    EXPECT_EQ(platform.open(b.node(), OpenMode::Synchronous, security), kNoHandle);
    EXPECT_EQ(test::openDescriptorCount(), before);
    EXPECT_FALSE(platform.lastOpenFailure().accessDenied);

    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    ASSERT_TRUE(platform.peekIds(b.node(), vendor, product));
    EXPECT_EQ(vendor, kForeignVendor);

    LinuxHidPlatform foreignAllowed(kForeignVendor);
    const HidHandle handle = foreignAllowed.open(b.node(), OpenMode::Synchronous, security);
    EXPECT_NE(handle, kNoHandle);
    EXPECT_TRUE(foreignAllowed.close(handle));
    EXPECT_EQ(test::openDescriptorCount(), before);
    EXPECT_EQ(platform.open("/dev/null", OpenMode::Synchronous, security), kNoHandle);
}

TEST_F(KernelTest, RefusedOpenIsRecordedAsAccessDenied) {
    UhidBoard b(board("denied", kUnnumbered));
    ASSERT_TRUE(b.created());
    ASSERT_EQ(::chmod(b.node().c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-signal-safe work would be strictly right here; the
        // child is single threaded from now on and exits at once.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        LinuxHidPlatform p;
        SecurityAttributes s;
        if (p.open(b.node(), OpenMode::Synchronous, s) != kNoHandle)
            ::_exit(3);
        const OpenFailure failure = p.lastOpenFailure();
        ::_exit(failure.accessDenied && failure.node == b.node() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(KernelTest, GadgetBoardNamesItselfThroughUsbfs) {
    test::UsbGadget gadget(test::UsbGadgetInfo{KESTRO_VENDOR_ID, 0x1141, 0x0110, "Test Maker",
                                               "Test Board", "KG-0001", 16, kUnnumbered});
    if (gadget.node().empty())
        GTEST_SKIP() << "no USB gadget: " << gadget.error();
    const HidHandle handle = platform.open(gadget.node(), OpenMode::Synchronous, security);
    ASSERT_NE(handle, kNoHandle);

    DeviceStringBuffer text;
    ASSERT_TRUE(platform.getManufacturerString(handle, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_EQ(stringOf(text), "Test Maker");
    text = {};
    ASSERT_TRUE(platform.getProductString(handle, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_EQ(stringOf(text), "Test Board");

    // The device descriptor names the manufacturer's string index: fetching
    // it through usbfs proves the control transfer path end to end.
    const auto descriptors =
        linux_hid::HidrawDevice(linux_hid::hidrawNumber(gadget.node()).value_or(0))
            .usbDescriptors();
    ASSERT_TRUE(descriptors && descriptors->size() >= 18);
    const auto manufacturerIndex = static_cast<std::uint8_t>((*descriptors)[14]);
    ASSERT_NE(manufacturerIndex, 0);
    text = {};
    ASSERT_TRUE(platform.getIndexedString(handle, manufacturerIndex, text.data(),
                                          DeviceStringBuffer::kOffered));
    EXPECT_EQ(stringOf(text), "Test Maker");

    // The gadget has no string 42: the request fails and leaves the buffer.
    text = {};
    text.bytes[0] = 0x77;
    EXPECT_FALSE(platform.getIndexedString(handle, 42, text.data(), DeviceStringBuffer::kOffered));
    EXPECT_EQ(text.bytes[0], 0x77);

    EXPECT_TRUE(platform.close(handle));
}

TEST_F(KernelTest, AnEmptyUsbSerialIsListedAndOpensButNoSerialIsSkipped) {
    struct Row {
        const char* what;
        bool strings;
        bool listed;
    };
    const Row rows[] = {
        {"serial string present but empty", true, true},
        {"no serial string at all", false, false},
    };
    for (const Row& row : rows) {
        test::UsbGadgetInfo info{KESTRO_VENDOR_ID, 0x1144, 0x0110, "Test Maker",
                                 "Test Board",     "",     16,     kUnnumbered};
        info.strings = row.strings;
        test::UsbGadget gadget(info);
        if (gadget.node().empty())
            GTEST_SKIP() << "no USB gadget: " << gadget.error();
        test::FakeSerialList list;
        DeviceLink link(platform, list);
        link.Scan_USB_devices();
        EXPECT_EQ(list.items,
                  row.listed ? std::vector<std::string>{""} : std::vector<std::string>{})
            << row.what;
        // The list's text is empty either way: only a listed board matches it.
        EXPECT_EQ(link.FindTheHid(), row.listed) << row.what;
        if (row.listed) {
            EXPECT_EQ(link.devicePath, gadget.node()) << row.what;
        }
        link.CloseBoard();
    }
}

// The contract's bench on Linux: boards made in this process, found at
// their hidraw nodes.
class LinuxBench final : public test::ContractBench {
public:
    std::string unavailable() override {
        return test::haveUhid() && test::haveDummyUdc()
                   ? ""
                   : "needs root, /dev/uhid and dummy_hcd: run inside hid-vm";
    }
    HidPlatform& platform() override { return platform_; }
    std::unique_ptr<test::TestBoard> make(const test::TestBoardShape& shape,
                                          std::string& error) override {
        return test::makeLocalBoard(shape, error);
    }
    std::string pathOf(const test::TestBoardShape&, test::TestBoard& board) override {
        return board.node();
    }
    Overlapped& overlapped() override { return overlapped_; }
    // A gadget's reports cross dummy_hcd one interrupt transfer at a time.
    std::chrono::milliseconds queueing() const override { return std::chrono::milliseconds(100); }
    bool seesOneByteMissing() const override { return true; }

private:
    LinuxHidPlatform platform_;
    Overlapped overlapped_;
};

} // namespace

std::unique_ptr<test::ContractBench> test::makeContractBench() {
    return std::make_unique<LinuxBench>();
}

} // namespace kestro