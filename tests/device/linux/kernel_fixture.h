// What the Linux backend's kernel tests share: boards made through uhid, and
// a platform to open them with. Run inside hid-vm as root; anywhere else the
// tests skip.
#pragma once

#include "../backend_contract.h"
#include "board_descriptors.h"
#include "device_string.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "tests/support/guest_guards.h"
#include "uhid_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestro::test {

// Inputs 1 (8 bytes) and 2 (4 bytes), feature 3 (32 bytes), output 4 (8 bytes).
inline const Bytes kNumbered = kCollection + Bytes{0x75, 0x08} +
                               Bytes{0x85, 0x01, 0x09, 0x01, 0x95, 0x08, 0x81, 0x02} +
                               Bytes{0x85, 0x02, 0x09, 0x02, 0x95, 0x04, 0x81, 0x02} +
                               Bytes{0x85, 0x03, 0x09, 0x03, 0x95, 0x20, 0xB1, 0x02} +
                               Bytes{0x85, 0x04, 0x09, 0x04, 0x95, 0x08, 0x91, 0x02} + kEnd;

inline UhidBoardInfo board(const std::string& name, const Bytes& descriptor,
                           std::uint16_t vendor = KESTRO_VENDOR_ID) {
    return UhidBoardInfo{name, "KU-" + name, vendor, kProduct, 0x0110, descriptor};
}

inline std::string stringOf(const DeviceStringBuffer& buffer) {
    return decodeDeviceString(buffer);
}

class KernelTest : public testing::Test {
protected:
    void SetUp() override { KESTRO_SKIP_WITHOUT_UHID(); }

    // Opens a board's node, failing the test when that is impossible.
    HidHandle openBoard(const UhidBoard& b) {
        EXPECT_TRUE(b.created());
        return platform.open(b.node(), OpenMode::Overlapped, security);
    }

    HidCaps capsOf(HidHandle handle) {
        PreparsedData data = 0;
        HidCaps caps;
        EXPECT_TRUE(platform.getPreparsedData(handle, data));
        EXPECT_TRUE(platform.getCaps(data, caps));
        EXPECT_TRUE(platform.freePreparsedData(data));
        EXPECT_FALSE(platform.freePreparsedData(data));
        return caps;
    }

    ReadResult read(HidHandle handle, std::vector<std::uint8_t>& buffer) {
        return platform.readInputReports(
            handle, buffer.data(), static_cast<std::uint32_t>(buffer.size()), overlapped, nullptr);
    }

    LinuxHidPlatform platform;
    SecurityAttributes security;
    Overlapped overlapped;
};

} // namespace kestro::test
