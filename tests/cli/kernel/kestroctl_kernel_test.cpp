// The installed program's path through the real kernel: the kestroctl binary,
// run as a child process, against uhid boards whose feature requests the
// simulated firmware answers, and a USB gadget board with a real identity.
// Run inside hid-vm as root; anywhere else the tests skip.
#include "board_descriptors.h"
#include "firmware_board.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "tests/support/guest_guards.h"
#include "usb_gadget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <linux/input.h>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kestro {
namespace {

using test::Bytes;
using test::FirmwareBoard;
using test::frame;

constexpr uid_t kNobody = 65534;

sim::Firmware storing(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> settings) {
    sim::Firmware firmware;
    for (const auto& [address, value] : settings)
        firmware.settings[address] = value;
    return firmware;
}

// kestroctl as a child with its own stdout and stderr pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& args, uid_t uid = 0) {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            return;
        // Built before fork: the child of a threaded process only execs.
        std::vector<std::string> argv = {KESTROCTL};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            if (uid != 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
                ::_exit(120);
            ::execv(pointers[0], pointers.data());
            ::_exit(121);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Child() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        for (int fd : {out_, err_})
            if (fd >= 0)
                ::close(fd);
    }

    // Reads what the child writes until text holds a match of pattern, or
    // until the child closes its output; false after timeout.
    bool await(const std::string& pattern,
               std::chrono::seconds timeout = std::chrono::seconds(20)) {
        const std::regex wanted(pattern);
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!std::regex_search(out + err, wanted)) {
            if (std::chrono::steady_clock::now() > deadline || !pump(100))
                return std::regex_search(out + err, wanted);
        }
        return true;
    }

    int wait() {
        while (pump(100)) {
        }
        int raw = 0;
        if (pid_ > 0 && ::waitpid(pid_, &raw, 0) == pid_)
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }
    void interrupt() { ::kill(pid_, SIGINT); }

    std::string out;
    std::string err;

private:
    // False once both pipes are closed.
    bool pump(int ms) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (out_ < 0 && err_ < 0)
            return false;
        if (::poll(fds, 2, ms) <= 0)
            return true;
        std::string* texts[2] = {&out, &err};
        int* ends[2] = {&out_, &err_};
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char chunk[4096];
            const ssize_t n = ::read(*ends[i], chunk, sizeof chunk);
            if (n > 0) {
                texts[i]->append(chunk, static_cast<std::size_t>(n));
            } else {
                ::close(*ends[i]);
                *ends[i] = -1;
            }
        }
        return out_ >= 0 || err_ >= 0;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
};

struct Ran {
    int status;
    std::string out;
    std::string err;
};

Ran kestroctl(const std::vector<std::string>& args, uid_t uid = 0) {
    Child child(args, uid);
    const int status = child.wait();
    return {status, child.out, child.err};
}

class KestroctlOnKernel : public testing::Test {
protected:
    void SetUp() override { KESTRO_SKIP_WITHOUT_UHID(); }
};

TEST_F(KestroctlOnKernel, ListShowSetBackupRestore) {
    FirmwareBoard board("ctl", storing({{0x28, 0x04}, {64, 15}}));
    ASSERT_TRUE(board.created());

    const Ran listed = kestroctl({"list"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // uhid gives no USB product string; its collection is vendor-defined,
    // so the kernel made no joystick of it.
    EXPECT_EQ(listed.out, "SERIAL  PRODUCT  PRODUCT ID  VERSION  NODE" +
                              std::string(board.node().size() - 2, ' ') +
                              "ACCESS  GAMES\nKP-ctl  unknown  0x1143      unknown  " +
                              board.node() +
                              "  ok      No game sees this board: the system made no joystick "
                              "of it.\n");
    EXPECT_TRUE(board.firmware().received.empty());

    // uhid gives no manufacturer string, so the version stays unknown.
    const Ran shown = kestroctl({"show"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    for (const char* line : {"version       unknown\n", "encoder5       1:2     B9 B10\n",
                             "pulse-width    120 ms\n", "rotary-start   Auto    (not admitted"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << "\n" << shown.out;
    EXPECT_EQ(board.firmware().received, std::vector<Bytes>{frame({0x00, 0xE0, 0x00, 0x05})});

    board.forgetTraffic();
    const Ran set = kestroctl({"set", "encoder5=1:4", "pulse-width=200ms", "rotary-pulses=on"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(
        board.firmware().received,
        (std::vector<Bytes>{frame({0x00, 0xEE, 0x28, 0x08}), frame({0x00, 0xEE, 0x40, 0x19}),
                            frame({0x00, 0xEE, 0x4D, 0x01}), frame({0x00, 0xE0, 0x00, 0x05})}));
    const Ran after = kestroctl({"show", "--json"});
    EXPECT_NE(after.out.find("\"encoder5\":\"1:4\""), std::string::npos) << after.out;
    EXPECT_NE(after.out.find("\"pulse-width\":\"200ms\",\"rotary-pulses\":\"on\""),
              std::string::npos)
        << after.out;

    const std::string file = "/tmp/kestroctl-kernel-backup.json";
    const Ran saved = kestroctl({"backup", "--serial", "KP-ctl", "--output", file});
    EXPECT_EQ(saved.status, 0) << saved.err;
    ASSERT_EQ(kestroctl({"set", "encoder5=off"}).status, 0);

    board.forgetTraffic();
    const Ran restored = kestroctl({"restore", file});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out, "wrote encoder5=1:4 (the board held off)\n"
                            "The board now holds every setting of " +
                                file + ".\n");
    EXPECT_EQ(board.firmware().received,
              (std::vector<Bytes>{frame({0x00, 0xE0, 0x00, 0x05}), frame({0x00, 0xEE, 0x28, 0x08}),
                                  frame({0x00, 0xE0, 0x00, 0x05})}));
    EXPECT_EQ(board.firmware().settings[0x28], 0x08);
    ::unlink(file.c_str());
}

TEST_F(KestroctlOnKernel, SelftestIsGatedByTheVersionTheKernelReports) {
    FirmwareBoard board("gate", sim::Firmware{});
    ASSERT_TRUE(board.created());
    const Ran refused = kestroctl({"selftest"});
    EXPECT_EQ(refused.status, 6);
    EXPECT_EQ(refused.err, "kestroctl: selftest: not admitted by this board: its version is "
                           "unknown and the self test needs 1.3 or later\n");
    EXPECT_TRUE(board.firmware().received.empty());
}

TEST_F(KestroctlOnKernel, SelftestOnABoardWithAUsbIdentity) {
    test::UsbGadget gadget(test::UsbGadgetInfo{KESTRO_VENDOR_ID, 0x1141, 0x0110, "Test Maker",
                                               "Test Board", "KG-0001", 16, test::kUnnumbered});
    if (gadget.node().empty())
        GTEST_SKIP() << "no USB gadget: " << gadget.error();
    const Ran shown = kestroctl({"show"});
    for (const char* line : {"manufacturer  Test Maker\n", "product       Test Board\n",
                             "version       1.10\n", "selftest      admitted\n"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << "\n" << shown.out;
    EXPECT_NE(kestroctl({"list"}).out.find("\nKG-0001  Test Board  0x1141"), std::string::npos);

    // The gadget function answers no feature report of this length, so the
    // request goes through the kernel and the board does not reply.
    const Ran tested = kestroctl({"selftest", "--json"});
    EXPECT_EQ(tested.status, 9) << tested.err;
    EXPECT_EQ(tested.out, "{\"result\":\"no reply\",\"text\":\"No reply\",\"input\":null}\n");
}

TEST_F(KestroctlOnKernel, MonitorSeesAPressAndARelease) {
    FirmwareBoard board("monitor", sim::Firmware{});
    ASSERT_TRUE(board.created());
    Child monitor({"monitor"});
    ASSERT_TRUE(monitor.await("Watching KP-monitor")) << monitor.err;

    Bytes buttons(16, 0);
    buttons[0] = 0x04; // B3 held from the start
    ASSERT_TRUE(board.input(buttons));
    ASSERT_TRUE(monitor.await(R"(held: B3\n)")) << monitor.out;
    buttons[2] = 0x01; // B17
    ASSERT_TRUE(board.input(buttons));
    ASSERT_TRUE(monitor.await(R"(B17 pressed\n)")) << monitor.out;
    buttons[2] = 0x00;
    ASSERT_TRUE(board.input(buttons));
    ASSERT_TRUE(monitor.await(R"(B17 released\n)")) << monitor.out;

    monitor.interrupt();
    EXPECT_EQ(monitor.wait(), 0) << monitor.err;
    EXPECT_TRUE(std::regex_match(monitor.out, std::regex(R"( +\d+\.\d{3} held: B3\n)"
                                                         R"( +\d+\.\d{3} B17 pressed\n)"
                                                         R"( +\d+\.\d{3} B17 released\n)")))
        << monitor.out;
    EXPECT_TRUE(board.firmware().received.empty());
}

// A valid joystick whose buttons come in a report of their own, after one
// of axes: every command that says what games see says it of report 2.
TEST_F(KestroctlOnKernel, ButtonsInASecondReportAreJudgedFromIt) {
    test::UsbGadget gadget(test::UsbGadgetInfo{KESTRO_VENDOR_ID, 0x1146, 0x0110, "Test Maker",
                                               "Test Board", "KG-0006", 17,
                                               test::axesThenButtons(128)});
    if (gadget.node().empty())
        GTEST_SKIP() << "no USB gadget: " << gadget.error();
    const std::string seen = "Games see buttons 1–80 of 128";
    struct Run {
        const char* what;
        std::vector<std::string> args;
        uid_t uid;
    };
    const Run runs[] = {{"list", {"list"}, 0},
                        {"list --json", {"list", "--json"}, 0},
                        {"show", {"show"}, 0},
                        {"list, refused", {"list"}, kNobody}};
    for (const Run& run : runs) {
        if (run.uid != 0) {
            ASSERT_EQ(::chmod(gadget.node().c_str(), 0600), 0);
        }
        const Ran ran = kestroctl(run.args, run.uid);
        const std::size_t at = std::min(ran.out.find("Games "), ran.out.size());
        std::printf("[ figure ] kestroctl %s: exit status %d; \"%s\"\n", run.what, ran.status,
                    ran.out.substr(at, ran.out.find_first_of("\n\"", at) - at).c_str());
        // Not killed by a signal, whatever the board could not answer.
        EXPECT_LT(ran.status, 128) << run.what << "\n" << ran.err;
        EXPECT_NE(ran.out.find(seen), std::string::npos) << run.what << "\n" << ran.out;
    }
}

// Presses each of the buttons first … last once, through the gadget's side,
// at 100 presses a second: the event node keeps 64 events for each reader,
// three a change.
void pressEach(int function, int first, int last) {
    for (int b = first; b <= last; ++b) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::uint8_t report[16] = {};
        report[(b - 1) / 8] = static_cast<std::uint8_t>(1u << ((b - 1) % 8));
        ASSERT_EQ(::write(function, report, sizeof report), 16);
        report[(b - 1) / 8] = 0;
        ASSERT_EQ(::write(function, report, sizeof report), 16);
    }
}

// monitor --games on a joystick of 128 buttons: the presses of B1–B80 reach
// the event node games read and those of B81–B128 do not; another program
// that holds the node is named instead; a user who may not read it is told.
// Then what watching the node costs a monitor that sees no press.
TEST_F(KestroctlOnKernel, MonitorGamesSetsEachPressAgainstTheEventNode) {
    test::UsbGadget gadget(test::UsbGadgetInfo{KESTRO_VENDOR_ID, 0x1148, 0x0110, "Test Maker",
                                               "Test Board", "KG-0008", 16, test::joystick(128)});
    if (gadget.node().empty())
        GTEST_SKIP() << "no USB gadget: " << gadget.error();
    const int function = ::open(gadget.functionNode().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(function, 0);
    const std::string events = LinuxHidPlatform().gameView(gadget.node(), {}).eventNode;
    struct Run {
        const char* what;
        int last; // B1 … this pressed
        bool held;
        uid_t uid;
        std::string lines; // as the end of the monitor's output holds them
    };
    const Run runs[] = {
        {"every button", 128, false, 0,
         "games:         Games received 80 of the 128 buttons pressed: B81–B128 never reach "
         "them. Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).\n"
         "reader:        reading " +
             events + "\nreached games: B1–B80\nnever reached: B81–B128\n"},
        {"another program holds the node", 3, true, 0,
         "games:         Games do not receive this board's presses while another program holds "
         "it. Games see"},
        {"a user who may not read the node", 3, false, kNobody, "reader:        unreadable"},
    };
    ASSERT_EQ(::chmod(gadget.node().c_str(), 0666), 0);
    for (const Run& run : runs) {
        const int holder = ::open(events.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_TRUE(holder >= 0 && (!run.held || ::ioctl(holder, EVIOCGRAB, 1) == 0));
        Child monitor({"monitor", "--games"}, run.uid);
        ASSERT_TRUE(monitor.await("Watching KG-0008")) << monitor.err;
        // Reports its first read takes may have waited from before it looked
        // at the event node: they only say where the buttons stand.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pressEach(function, 1, run.last);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        monitor.interrupt();
        EXPECT_EQ(monitor.wait(), 0) << monitor.err;
        ::close(holder);
        const std::size_t at = std::min(monitor.out.find("games:   "), monitor.out.size());
        std::printf("[ figure ] kestroctl monitor --games, %s:\n%s", run.what,
                    monitor.out.substr(at).c_str());
        EXPECT_NE(monitor.out.find(run.lines), std::string::npos) << run.what;
    }
    ::close(function);
    for (const bool games : {false, true}) {
        rusage before{};
        rusage after{};
        ::getrusage(RUSAGE_CHILDREN, &before);
        const Ran idle =
            kestroctl(games ? std::vector<std::string>{"monitor", "--games", "--seconds", "5"}
                            : std::vector<std::string>{"monitor", "--seconds", "5"});
        ::getrusage(RUSAGE_CHILDREN, &after);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        std::printf("[ figure ] kestroctl monitor%s, 5 s without a press: %.0f ms of CPU\n",
                    games ? " --games" : "",
                    ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) -
                        ms(before.ru_stime));
        EXPECT_EQ(idle.status, 0) << idle.err;
    }
}

TEST_F(KestroctlOnKernel, AUserWithoutAccessIsToldTheNodeAndTheRule) {
    FirmwareBoard board("denied", sim::Firmware{});
    ASSERT_TRUE(board.created());
    ASSERT_EQ(::chown(board.node().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(board.node().c_str(), 0600), 0);
    const Ran listed = kestroctl({"list"}, kNobody);
    EXPECT_EQ(listed.status, 5) << listed.err;
    EXPECT_NE(listed.out.find(board.node() + "  denied"), std::string::npos) << listed.out;
    EXPECT_NE(listed.err.find("kestroctl: open " + board.node() + ": access was refused: "),
              std::string::npos)
        << listed.err;
    EXPECT_EQ(kestroctl({"show"}, kNobody).status, 5);
}

} // namespace
} // namespace kestro
