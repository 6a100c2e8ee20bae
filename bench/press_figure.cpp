// How the button test sees short presses on the real kernel: an emulated USB
// board (a configfs HID gadget on dummy_hcd, or with --uhid a uhid board)
// presses button 1 for 8 ms at random gaps of 10-60 ms, reporting on change
// at the board's report period. The program reads it exactly as the window
// does: a poll tick every 50 ms reads every waiting report, oldest first,
// each with its arrival time. It prints the presses counted and lost, the
// press lengths measured, and how long after the board sent a report its
// arrival time lies.
//
//   hid-vm run --timeout 900 -- build/default/bench/kestro_press_figure
//       [--period MS] [--presses N] [--bounces N] [--uhid] [--seed S]
//
// --bounces N also plays N bounces (press 3 ms, release 2 ms, press 40 ms)
// and prints each report's time within the first of them; with --presses 0
// the other figures are the bounces' own. Inside hid-vm as root; not part of
// the tests.
#include "board_descriptors.h"
#include "config/button_test.h"
#include "config/report_walk.h"
#include "device_link.h"
#include "fake_serial_list.h"
#include "input_report.h"
#include "kestro_ids.h"
#include "linux/linux_hid_platform.h"
#include "uhid_board.h"
#include "usb_gadget.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <random>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace kestro;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::uint16_t kProduct = 0x1140;
constexpr char kSerial[] = "KF-figure";
constexpr milliseconds kTick{50};

struct Options {
    int periodMs = 1;
    int presses = 1000;
    int bounces = 0;
    bool uhid = false;
    unsigned seed = 24;
};

// When button 1 goes down and up, from the start of the play.
struct Change {
    Clock::duration at;
    bool pressed;
};

std::vector<Change> script(const Options& options) {
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> gapMs(10, 60);
    std::vector<Change> changes;
    Clock::duration at = milliseconds(100);
    const auto press = [&](int downMs, int upMs) {
        changes.push_back({at, true});
        at += milliseconds(downMs);
        changes.push_back({at, false});
        at += milliseconds(upMs);
    };
    for (int n = 0; n < options.presses; ++n)
        press(8, gapMs(random));
    for (int n = 0; n < options.bounces; ++n) {
        at += milliseconds(200);
        press(3, 2);
        press(40, 0);
    }
    return changes;
}

// Where the board's reports go: the gadget's function node, or uhid.
class Board {
public:
    explicit Board(bool uhid) {
        if (uhid) {
            uhid_ = std::make_unique<test::UhidBoard>(test::UhidBoardInfo{
                "figure", kSerial, KESTRO_VENDOR_ID, kProduct, 0x0110, test::kUnnumbered});
            node_ = uhid_->node();
            return;
        }
        gadget_ = std::make_unique<test::UsbGadget>(
            test::UsbGadgetInfo{KESTRO_VENDOR_ID, kProduct, 0x0110, "Test Maker", "Test Board",
                                kSerial, 64, test::kUnnumbered, true});
        node_ = gadget_->node();
        if (!node_.empty())
            function_ = ::open(gadget_->functionNode().c_str(), O_WRONLY | O_CLOEXEC);
        if (function_ < 0)
            error_ = gadget_->error().empty() ? "no gadget function node" : gadget_->error();
    }
    ~Board() {
        if (function_ >= 0)
            ::close(function_);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool ready() const { return !node_.empty() && (uhid_ || function_ >= 0); }
    std::string error() const { return error_.empty() ? "the kernel refused the board" : error_; }

    bool send(bool pressed) {
        test::Bytes report(16, 0);
        report[0] = pressed ? 0x01 : 0x00;
        if (uhid_)
            return uhid_->input(report);
        // The gadget takes it once the host has fetched the report before.
        return ::write(function_, report.data(), report.size()) ==
               static_cast<ssize_t>(report.size());
    }

private:
    std::unique_ptr<test::UhidBoard> uhid_;
    std::unique_ptr<test::UsbGadget> gadget_;
    int function_ = -1;
    std::string node_;
    std::string error_;
};

struct Sent {
    Clock::time_point at; // when the board looked and began to hand the report over
    bool pressed;
};

// The board's firmware: it looks at its buttons once per period and reports
// what changed. A look that comes late sees the buttons as they are then,
// and the next one keeps to the period's grid.
std::vector<Sent> play(Board& board, const std::vector<Change>& changes, milliseconds period,
                       Clock::time_point start) {
    std::vector<Sent> sent;
    bool shown = false;
    std::size_t next = 0;
    for (Clock::time_point scan = start; next < changes.size();) {
        std::this_thread::sleep_until(scan);
        const Clock::time_point now = Clock::now();
        bool pressed = shown;
        while (next < changes.size() && start + changes[next].at <= now)
            pressed = changes[next++].pressed;
        while (scan <= now)
            scan += period;
        if (pressed == shown)
            continue;
        if (!board.send(pressed))
            break;
        sent.push_back({now, pressed});
        shown = pressed;
    }
    return sent;
}

struct Seen {
    ReportTime at;
    bool pressed;
};

struct Reading {
    std::vector<Seen> changes; // of button 1, in the order they came
    ButtonTest test;           // the window's, fed as the poll tick feeds it
};

// The window's poll tick: every report waiting, oldest first, each taken by
// the button test as the window's test takes it.
void tick(DeviceLink& link, Reading& reading) {
    static std::vector<std::uint8_t> buffer(kReadRequestLength);
    static std::vector<ReportTime> arrivals;
    const std::uint32_t slot = link.deviceCapabilities.InputReportByteLength;
    for (int reads = 0; reads < 32; ++reads) {
        const ReadResult read = link.ReadInputReports(buffer.data(), kReadRequestLength, &arrivals);
        reading.test.lose(read.lost);
        if (read.outcome != ReadOutcome::Reports)
            return;
        forEachReport(buffer.data(), read.count, slot, arrivals, ReportClock::now(),
                      [&](const ButtonBytes& buttons, ReportTime arrived) {
                          reading.test.take(buttons, arrived);
                          const bool pressed = (buttons[0] & 0x01) != 0;
                          if (reading.changes.empty() ? pressed
                                                      : reading.changes.back().pressed != pressed)
                              reading.changes.push_back({arrived, pressed});
                      });
    }
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string spread(std::vector<double> values) {
    if (values.empty())
        return "none";
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
    };
    char text[160];
    std::snprintf(text, sizeof text, "median %.2f, p5 %.2f, p95 %.2f, min %.2f, max %.2f (%zu)",
                  at(0.5), at(0.05), at(0.95), values.front(), values.back(), values.size());
    return text;
}

// Button 1's presses among changes, and their lengths in milliseconds.
template <class Changes> std::size_t pressesIn(const Changes& changes) {
    return static_cast<std::size_t>(
        std::count_if(changes.begin(), changes.end(), [](const auto& c) { return c.pressed; }));
}
template <class Changes> std::vector<double> pressLengths(const Changes& changes) {
    std::vector<double> lengths;
    for (std::size_t i = 0; i + 1 < changes.size(); ++i)
        if (changes[i].pressed && !changes[i + 1].pressed)
            lengths.push_back(ms(changes[i + 1].at - changes[i].at));
    return lengths;
}

void report(const Options& options, const std::vector<Sent>& sent, const Reading& reading) {
    // Each change the board sent against the time it was stamped with.
    std::vector<double> delays;
    if (sent.size() == reading.changes.size())
        for (std::size_t i = 0; i < sent.size(); ++i)
            delays.push_back(ms(reading.changes[i].at - sent[i].at));
    std::printf("board period %d ms, %s board: %d presses of 8 ms at gaps of 10-60 ms, "
                "%d bounces\n",
                options.periodMs, options.uhid ? "uhid" : "USB gadget", options.presses,
                options.bounces);
    // A board that looks at its buttons late can miss a press itself; what
    // it sent and the program did not count is what the program lost.
    const std::size_t played = static_cast<std::size_t>(options.presses + 2 * options.bounces);
    const std::size_t reported = pressesIn(sent);
    const std::size_t counted = pressesIn(reading.changes);
    std::printf("  presses counted %zu, lost %zu; the board reported %zu of %zu (its looks "
                "missed the rest); reports read %llu, dropped %llu\n",
                counted, reported - std::min(counted, reported), reported, played,
                static_cast<unsigned long long>(reading.test.reports()),
                static_cast<unsigned long long>(reading.test.lost()));
    const std::vector<double> lengths = pressLengths(reading.changes);
    const std::vector<double> sentLengths = pressLengths(sent);
    std::printf("  press length ms, as read: %s\n", spread(lengths).c_str());
    std::printf("  press length ms, as sent: %s\n", spread(sentLengths).c_str());
    std::printf("  arrival time after the board sent, ms: %s; within 2 ms: %zd\n",
                delays.empty() ? "(changes sent and seen differ in number)"
                               : spread(delays).c_str(),
                std::count_if(delays.begin(), delays.end(), [](double d) { return d <= 2.0; }));
}

// The reports of the first bounce, timed from its first.
void reportBounce(const Options& options, Clock::time_point bounceAt, const std::vector<Sent>& sent,
                  const Reading& reading) {
    std::printf("bounce (press 3 ms, release 2 ms, press 40 ms), %d times; the first the "
                "board's looks kept whole:\n",
                options.bounces);
    std::size_t first = 0;
    while (first < sent.size() && sent[first].at < bounceAt)
        ++first;
    // A look that came late may have merged the 2 ms release into one press.
    while (first + 2 < sent.size() && !(sent[first].pressed && !sent[first + 1].pressed &&
                                        sent[first + 2].at - sent[first].at < milliseconds(10)))
        ++first;
    if (sent.size() != reading.changes.size() || first >= sent.size()) {
        std::printf("  changes sent and seen differ in number\n");
        return;
    }
    const ReportTime origin = reading.changes[first].at;
    for (std::size_t i = first; i < reading.changes.size() && i < first + 4; ++i)
        std::printf("  %+7.2f ms  B1 %s (sent at %+7.2f ms)\n", ms(reading.changes[i].at - origin),
                    reading.changes[i].pressed ? "pressed" : "released",
                    ms(sent[i].at - sent[first].at));
    std::printf("  changes over the bounces from it on: %zu sent, all seen\n", sent.size() - first);
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--uhid")
            options.uhid = true;
        else if (arg == "--period" && hasValue)
            options.periodMs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--presses" && hasValue)
            options.presses = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--bounces" && hasValue)
            options.bounces = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: kestro_press_figure [--period MS] [--presses N] "
                             "[--bounces N] [--uhid] [--seed S]\n");
        return 2;
    }
    Board board(options.uhid);
    if (!board.ready()) {
        std::fprintf(stderr, "kestro_press_figure: no board: %s\n", board.error().c_str());
        return 1;
    }
    LinuxHidPlatform platform;
    test::FakeSerialList serNo;
    DeviceLink link(platform, serNo);
    link.Scan_USB_devices();
    const auto listed = std::find(serNo.items.begin(), serNo.items.end(), kSerial);
    if (listed == serNo.items.end()) {
        std::fprintf(stderr, "kestro_press_figure: the board is not listed\n");
        return 1;
    }
    serNo.selected = static_cast<int>(listed - serNo.items.begin());
    if (!link.FindTheHid()) {
        std::fprintf(stderr, "kestro_press_figure: the board does not open\n");
        return 1;
    }

    const std::vector<Change> changes = script(options);
    const Clock::time_point start = Clock::now() + milliseconds(200);
    std::vector<Sent> sent;
    std::atomic<bool> done{false};
    std::thread firmware([&] {
        // A board's looks come on time whatever the host does: on the
        // guest's one emulated CPU the firmware goes first.
        sched_param realTime{};
        realTime.sched_priority = 50;
        ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &realTime);
        sent = play(board, changes, milliseconds(options.periodMs), start);
        done = true;
    });
    Reading reading;
    ButtonTest& test = reading.test;
    std::vector<double> testLengths;
    test.pressMeasured = [&](int button, PressLength length) {
        if (button == 1)
            testLengths.push_back(ms(length));
    };
    for (Clock::time_point next = Clock::now(); !done; next += kTick) {
        std::this_thread::sleep_until(next);
        tick(link, reading);
    }
    firmware.join();
    std::this_thread::sleep_for(milliseconds(200));
    tick(link, reading);
    link.CloseBoard();

    report(options, sent, reading);
    // The same rules on the board's own times tell the bounces the board
    // really sent (a gap its looks cut below 10 ms is one) from any the
    // reading made up.
    ButtonTest asSent;
    for (const Sent& change : sent)
        asSent.take(ButtonBytes{static_cast<std::uint8_t>(change.pressed ? 1 : 0)}, change.at);
    const ButtonFigures& b1 = test.button(1);
    std::printf("  button test: B1 presses %u, bounces %u; press length ms: %s; bounces by the "
                "same rules on the times the board sent: %u\n",
                b1.presses, b1.bounces, spread(testLengths).c_str(), asSent.button(1).bounces);
    if (options.bounces > 0)
        reportBounce(options, start + changes[2 * static_cast<std::size_t>(options.presses)].at,
                     sent, reading);
    return 0;
}
