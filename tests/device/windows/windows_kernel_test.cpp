// The Windows backend under Wine in the guest, against the Linux kernel's HID
// stack through Wine's winebus: the backend contract on a uhid board and a USB
// gadget board, both made by the board host, and what only Windows shows:
// interface paths and the strings the HID stack names a board by. Without
// the host the tests skip.
#include "../backend_contract.h"
#include "board_host_client.h"
#include "device_string.h"
#include "game_side.h"
#include "kestro_ids.h"
#include "tests/support/waiting.h"
#include "windows/win32_hid.h"
#include "windows/windows_hid_platform.h"
#include "wine_facts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <set>
#include <vector>

namespace kestro {
namespace {

using namespace std::chrono_literals;
using test::BoardKind;

// The interface whose serial number is serial, once Wine has seen the kernel
// add it; empty when it never shows.
std::string waitForInterface(HidPlatform& platform, const std::string& serial) {
    std::string found;
    test::waitUntil(
        [&] {
            const auto set = platform.presentInterfaces();
            SecurityAttributes security{12, nullptr, -1};
            std::string path;
            for (std::uint32_t i = 0; set && set->interfaceAt(i, path); ++i) {
                const HidHandle h = platform.open(path, OpenMode::Synchronous, security);
                DeviceStringBuffer text;
                const bool match =
                    h != kNoHandle &&
                    platform.getSerialNumberString(h, text.data(), DeviceStringBuffer::kOffered) &&
                    decodeDeviceString(text) == serial;
                platform.close(h);
                if (match) {
                    found = path;
                    return true;
                }
            }
            return false;
        },
        30s, 100ms);
    return found;
}

// Waits for Wine to drop an unplugged board's interface: a board made before
// that may take the same hidraw node, and Wine would never show it.
void waitForInterfaceGone(HidPlatform& platform, const std::string& path) {
    test::waitUntil(
        [&] {
            const auto set = platform.presentInterfaces();
            std::string listed;
            for (std::uint32_t i = 0; set && set->interfaceAt(i, listed); ++i)
                if (listed == path)
                    return false;
            return true;
        },
        10s, 100ms);
}

// The contract's bench under Wine: boards from the host, found by the walk.
class WineBench final : public test::ContractBench {
public:
    WineBench() {
        SecurityAttributes security{12, nullptr, -1};
        overlapped_.hEvent = platform_.createEvent(security, true, true);
    }
    ~WineBench() override {
        for (const std::string& path : shown_)
            waitForInterfaceGone(platform_, path);
        ::CloseHandle(reinterpret_cast<HANDLE>(overlapped_.hEvent));
    }
    std::string unavailable() override {
        return host_.connected() ? ""
                                 : "no board host: run through kestro_board_host inside hid-vm";
    }
    HidPlatform& platform() override { return platform_; }
    std::unique_ptr<test::TestBoard> make(const test::TestBoardShape& shape,
                                          std::string& error) override {
        auto board = host_.make(shape);
        error = host_.lastError();
        return board;
    }
    std::string pathOf(const test::TestBoardShape& shape, test::TestBoard&) override {
        shown_.push_back(waitForInterface(platform_, shape.serial));
        return shown_.back();
    }
    Overlapped& overlapped() override { return overlapped_; }
    // A report reaches a read through winebus and the read left outstanding.
    std::chrono::milliseconds queueing() const override { return 500ms; }
    // An unnumbered board's reply is counted with its ID byte by Wine and
    // without it by Windows: the backend takes either count as whole.
    bool seesOneByteMissing() const override { return !facts_.wine; }

private:
    test::BoardHostClient host_;
    test::HidStackFacts facts_;
    WindowsHidPlatform platform_;
    Overlapped overlapped_;
    std::vector<std::string> shown_;
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct BoardRow {
    const char* name;
    BoardKind kind;
    std::string serial;
    test::BoardStrings strings;
};

// One test for both kinds: Wine sees one gadget at a time.
TEST(WindowsOnKernel, InterfacePathsAndStringsNameTheBoard) {
    test::BoardHostClient host;
    if (!host.connected())
        GTEST_SKIP() << "no board host: run through kestro_board_host inside hid-vm";
    const BoardRow rows[] = {
        {"uhid", BoardKind::Uhid, "KW-uhid", {"", "", "kestro-uhid"}},
        {"gadget",
         BoardKind::Gadget,
         "KW-gadget",
         {"Test Maker", "Test Board", "Test Maker Test Board"}},
    };
    const test::HidStackFacts facts;
    WindowsHidPlatform platform;
    SecurityAttributes security{12, nullptr, -1};
    for (const BoardRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto board = host.make(
            {row.kind, KESTRO_VENDOR_ID, 0x1140, 0x0110, row.strings.kernelName, row.serial});
        ASSERT_TRUE(board) << host.lastError();
        const std::string path = waitForInterface(platform, row.serial);
        ASSERT_FALSE(path.empty()) << "Wine never showed " << board->node();

        // An interface path of the HID class with the board's IDs.
        char ids[32];
        std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", KESTRO_VENDOR_ID, 0x1140);
        EXPECT_EQ(lower(path).rfind("\\\\?\\hid#", 0), 0u) << path;
        EXPECT_NE(lower(path).find(ids), std::string::npos) << path;

        // A read handle keeps the most reports the HID class driver allows.
        const HidHandle reader = platform.open(path, OpenMode::Overlapped, security);
        ULONG buffers = 0;
        EXPECT_TRUE(::HidD_GetNumInputBuffers(reinterpret_cast<HANDLE>(reader), &buffers));
        EXPECT_EQ(buffers, 512u);
        EXPECT_TRUE(platform.close(reader));

        const HidHandle handle = platform.open(path, OpenMode::Synchronous, security);
        ASSERT_NE(handle, kNoHandle);
        DeviceStringBuffer text;
        ASSERT_TRUE(
            platform.getManufacturerString(handle, text.data(), DeviceStringBuffer::kOffered));
        EXPECT_EQ(decodeDeviceString(text), facts.manufacturer(row.strings));
        text = {};
        ASSERT_TRUE(platform.getProductString(handle, text.data(), DeviceStringBuffer::kOffered));
        EXPECT_EQ(decodeDeviceString(text), facts.product(row.strings));
        if (!facts.indexedStringsReachDevice()) {
            text = {};
            EXPECT_FALSE(
                platform.getIndexedString(handle, 42, text.data(), DeviceStringBuffer::kOffered));
            EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
        }
        EXPECT_TRUE(platform.close(handle));
        board.reset();
        waitForInterfaceGone(platform, path);
    }
}

// The buttons with a press among events.
std::set<int> pressesIn(const std::vector<GameEvent>& events) {
    std::set<int> pressed;
    for (const GameEvent& event : events)
        if (event.down)
            pressed.insert(event.button);
    return pressed;
}

// What games get of the emulated board through Wine's DirectInput and its
// joystick interface, each read as the program reads it: how many buttons
// each hands, which presses arrive, how late DirectInput's stamps are, and
// that each says when the board goes. A vendor-page board is listed by neither.
TEST(WindowsOnKernel, EachGameInterfaceReceivesThePressesItHands) {
    test::BoardHostClient host;
    if (!host.connected())
        GTEST_SKIP() << "no board host: run through kestro_board_host inside hid-vm";
    const std::set<int> pressed = {1, 2, 32, 33, 80, 81, 127, 128};
    const auto upTo = [&](int last) {
        return std::set<int>(pressed.begin(), pressed.upper_bound(last));
    };
    const struct {
        const char* what;
        bool joystick;
        GameSideState state;
        std::set<int> directGets, polledGets;
    } rows[] = {
        {"joystick of 128 buttons", true, GameSideState::Reading,
         upTo(test::HidStackFacts().directInputButtons()), upTo(32)},
        {"vendor-defined collection", false, GameSideState::Unlisted, {}, {}},
    };
    WindowsHidPlatform platform;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string serial = row.joystick ? "KW-games-joy" : "KW-games-vendor";
        auto board = host.make({BoardKind::Uhid, KESTRO_VENDOR_ID, 0x1146, 0x0110, "kestro-games",
                                serial, row.joystick});
        ASSERT_TRUE(board) << host.lastError();
        const std::string path = waitForInterface(platform, serial);
        ASSERT_FALSE(path.empty()) << "Wine never showed " << board->node();
        const GameView view = platform.gameView(path, {12, KESTRO_VENDOR_ID, 0x1146, 0});
        const auto direct = platform.openGameSide(path, view);
        const auto polled = platform.openPolledGameSide(path, view);
        ASSERT_TRUE(direct && polled);
        std::vector<GameEvent> directEvents, polledEvents;
        EXPECT_EQ(direct->take(directEvents), row.state);
        EXPECT_EQ(polled->take(polledEvents), row.state);
        auto latest = std::chrono::steady_clock::duration::zero();
        for (const int button : pressed) {
            test::Bytes report(16, 0);
            report[static_cast<std::size_t>((button - 1) / 8)] =
                static_cast<std::uint8_t>(1u << ((button - 1) % 8));
            for (const test::Bytes& sent : {report, test::Bytes(16, 0)}) {
                const auto at = std::chrono::steady_clock::now();
                const std::size_t before = directEvents.size();
                ASSERT_TRUE(board->input(sent));
                const auto look = [&] {
                    polled->take(polledEvents);
                    direct->take(directEvents);
                    return directEvents.size() > before;
                };
                test::waitUntil(look, row.joystick ? 2s : 300ms, 20ms);
                // Held on for a few of the looks a tick makes.
                test::waitUntil([&] { return !look(); }, 100ms, 20ms);
                for (std::size_t e = before; e < directEvents.size(); ++e) {
                    EXPECT_LE(directEvents[e].at, std::chrono::steady_clock::now());
                    latest = std::max(latest, directEvents[e].at - at);
                }
            }
        }
        EXPECT_EQ(pressesIn(directEvents), row.directGets);
        EXPECT_EQ(pressesIn(polledEvents), row.polledGets);
        std::cout << "[ figure ] " << row.what << ": DirectInput " << direct->buttons()
                  << " buttons, " << pressesIn(directEvents).size() << " of " << pressed.size()
                  << " presses; joystick interface (" << polled->node() << ") " << polled->buttons()
                  << " buttons, " << pressesIn(polledEvents).size() << " presses; stamps at most "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(latest).count()
                  << " ms after the report was sent\n";
        EXPECT_TRUE(board->sets().empty()); // reading wrote nothing to the board
        board.reset();
        // Unplugged, each reader that read says so.
        EXPECT_TRUE(!row.joystick || test::waitUntil([&] {
            return direct->take(directEvents) == GameSideState::Gone &&
                   polled->take(polledEvents) == GameSideState::Gone;
        }));
        waitForInterfaceGone(platform, path);
    }
}

} // namespace

std::unique_ptr<test::ContractBench> test::makeContractBench() {
    return std::make_unique<WineBench>();
}

} // namespace kestro
