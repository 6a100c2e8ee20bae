// What games received of a USB joystick of 128 buttons on the guest's real
// kernel: every button pressed once through the gadget, read at the board's
// HID node and at the event node games read, and set against each other as
// the window and kestroctl do. Then another program holds the event node,
// and a user who may not read it is told. Run inside hid-vm as root;
// elsewhere it skips.
#include "board_descriptors.h"
#include "config/games_watch.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "tests/support/guest_guards.h"
#include "usb_gadget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kestro {
namespace {

class GamesOnKernel : public testing::Test {
protected:
    void SetUp() override {
        KESTRO_SKIP_WITHOUT_DUMMY_UDC();
        gadget_ = std::make_unique<test::UsbGadget>(
            test::UsbGadgetInfo{KESTRO_VENDOR_ID, 0x1147, 0x0110, "Test Maker", "Test Board",
                                "KG-0007", 16, test::joystick(128)});
        ASSERT_FALSE(gadget_->node().empty()) << gadget_->error();
        function_ = ::open(gadget_->functionNode().c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(function_, 0);
        handle_ = platform_.open(gadget_->node(), OpenMode::Overlapped, {});
        ASSERT_NE(handle_, kNoHandle);
        watch_.open(platform_, gadget_->node(), {});
        drain();
    }
    void TearDown() override {
        if (handle_ != kNoHandle)
            platform_.close(handle_);
        if (function_ >= 0)
            ::close(function_);
    }

    // Each button pressed and let go, what the node and the event node
    // received read after each, and the presses judged once they are due.
    void press(int first, int last) {
        for (int b = first; b <= last; ++b) {
            std::uint8_t report[16] = {};
            report[(b - 1) / 8] = static_cast<std::uint8_t>(1u << ((b - 1) % 8));
            ASSERT_EQ(::write(function_, report, sizeof report), 16);
            report[(b - 1) / 8] = 0;
            ASSERT_EQ(::write(function_, report, sizeof report), 16);
            drain();
        }
        // The last reports, and then the time to judge them.
        for (int round = 0; round < 2; ++round) {
            std::this_thread::sleep_for(kGamesGrace + std::chrono::milliseconds(50));
            drain();
        }
    }
    void drain() {
        std::uint8_t buffer[1000];
        Overlapped overlapped;
        ReadResult read;
        do {
            read = platform_.readInputReports(handle_, buffer, sizeof buffer, overlapped, nullptr);
            for (std::uint32_t at = 0;
                 read.outcome == ReadOutcome::Reports && at + 17 <= read.count; at += 17) {
                ButtonBytes bytes;
                std::copy(buffer + at + 1, buffer + at + 17, bytes.begin());
                watch_.sent(bytes, ReportClock::now());
            }
        } while (read.outcome == ReadOutcome::Reports);
        watch_.look(ReportClock::now());
    }
    std::string said() const {
        GameSight sight = judgeGames(watch_.view());
        addReceived(sight, watch_.received());
        return englishSentences(sight.said);
    }

    LinuxHidPlatform platform_;
    std::unique_ptr<test::UsbGadget> gadget_;
    int function_ = -1;
    HidHandle handle_ = kNoHandle;
    GamesWatch watch_;
};

std::string runs(const GamesReceived::Buttons& set) {
    return english(listed(numberRuns(buttonNumbers(set), "B")));
}

TEST_F(GamesOnKernel, PressesOnB81AndUpReachNoGame) {
    ASSERT_TRUE(watch_.reading());
    ASSERT_EQ(watch_.received().state(), GameSideState::Reading) << watch_.view().eventNode;
    const auto start = std::chrono::steady_clock::now();
    press(1, 128);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const GamesReceived& received = watch_.received();
    std::cout << "[ figure ] 128 presses in " << seconds << " s through " << watch_.view().eventNode
              << ": reached games " << runs(received.reached()) << "; never reached "
              << runs(received.neverReached()) << "\n  \"" << said() << "\"\n";
    EXPECT_EQ(runs(received.reached()), "B1–B80");
    EXPECT_EQ(runs(received.neverReached()), "B81–B128");
    EXPECT_FALSE(received.heldByAnother());
    EXPECT_EQ(said(), "Games received 80 of the 128 buttons pressed: B81–B128 never reach them. "
                      "Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).");

    // Idle, a look is one read that finds nothing: what it costs per tick.
    constexpr int kLooks = 2000;
    const std::clock_t cpu = std::clock();
    for (int i = 0; i < kLooks; ++i)
        watch_.look(ReportClock::now());
    const double perLook = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kLooks;
    std::cout << "[ figure ] an idle look costs " << perLook << " µs of CPU (in the emulated "
              << "guest); at one per 50 ms tick, " << perLook / 50000 * 100 << " % of a core\n";
}

TEST_F(GamesOnKernel, AnotherProgramThatHoldsTheDeviceIsNamed) {
    // Another program takes the event node for itself, as a key mapper does.
    const int holder = ::open(watch_.view().eventNode.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, EVIOCGRAB, 1), 0);
    press(1, 3);
    std::cout << "[ figure ] held by another: \"" << said() << "\"\n";
    EXPECT_TRUE(watch_.received().heldByAnother());
    EXPECT_EQ(said().rfind("Games do not receive this board's presses while another program "
                           "holds it.",
                           0),
              0u);
    EXPECT_TRUE(watch_.received().neverReached().none());
    ::ioctl(holder, EVIOCGRAB, 0);
    press(4, 4);
    EXPECT_FALSE(watch_.received().heldByAnother());
    EXPECT_EQ(runs(watch_.received().reached()), "B4");
    ::close(holder);

    // A user who may not read the node is told so, not judged.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        GamesWatch refused;
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        LinuxHidPlatform platform;
        refused.open(platform, gadget_->node(), {});
        ::_exit(dropped && refused.received().state() == GameSideState::Unreadable ? 0 : 1);
    }
    int status = 1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace kestro
