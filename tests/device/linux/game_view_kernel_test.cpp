// What games see of a USB board on the guest's real kernel: the key codes
// hid-input gave its buttons, read back as the program reads them, and the
// figures printed for the record. Run inside hid-vm as root; elsewhere it
// skips.
#include "board_descriptors.h"
#include "config/game_sight.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "linux/udev_walk.h"
#include "tests/support/guest_guards.h"
#include "usb_gadget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace kestro {
namespace {

// Whether a user other than root may read the node games read, asked as
// that user.
bool readableByNobody(const std::string& node) {
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        LinuxHidPlatform platform;
        ::_exit(dropped && platform.gameView(node, {}).eventNodeReadable ? 0 : 1);
    }
    int status = 1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(GameView, TheKernelsKeyCodesSayWhichButtonsGamesSee) {
    KESTRO_SKIP_WITHOUT_DUMMY_UDC();
    struct Row {
        const char* what;
        test::Bytes descriptor;
        std::string said;
        std::uint16_t reportLength; // the ID byte counts where there is one
    };
    const Row rows[] = {
        {"joystick of 128 buttons", test::joystick(128),
         "Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).", 16},
        {"joystick of 32 buttons", test::joystick(32), "Games see all 32 buttons.", 16},
        {"axes in report 1, 128 buttons in report 2", test::axesThenButtons(128),
         "Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).", 17},
        {"vendor-defined collection", test::kUnnumbered,
         "No game sees this board: the system made no joystick of it.", 16},
    };
    for (const Row& row : rows) {
        test::UsbGadget gadget({KESTRO_VENDOR_ID, 0x1145, 0x0110, "Test Maker", "Test Board",
                                "KG-0005", row.reportLength, row.descriptor});
        ASSERT_FALSE(gadget.node().empty()) << row.what << ": " << gadget.error();
        LinuxHidPlatform platform;
        const GameView view = platform.gameView(gadget.node(), {});
        const std::string said = englishSentences(judgeGames(view).said);
        EXPECT_EQ(said, row.said) << row.what;
        std::size_t codes = 0;
        for (const auto& input :
             linux_hid::HidrawDevice(*linux_hid::hidrawNumber(gadget.node())).inputDevices()) {
            const auto declared = linux_hid::keyCodesOf(input.keyCapabilities);
            codes += static_cast<std::size_t>(std::count(declared.begin(), declared.end(), true));
        }
        std::cout << "[ figure ] " << row.what << ": " << codes
                  << " key codes in sysfs; games see buttons \""
                  << english(buttonRanges(view.buttons, true)) << "\" of " << view.buttons.size()
                  << "; " << (view.eventNode.empty() ? "no event node" : view.eventNode) << "\n  \""
                  << said << "\"\n";
        if (view.inputDevice) {
            EXPECT_TRUE(view.eventNodeReadable) << row.what;
            // devtmpfs gives the node to root alone: another user is told.
            EXPECT_FALSE(readableByNobody(gadget.node())) << row.what;
        }
    }
}

} // namespace
} // namespace kestro
