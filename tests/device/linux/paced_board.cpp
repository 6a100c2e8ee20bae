/*
 * Builds scripts of button changes and stream pauses, plays them on a paced board, and reads the
 * same node with an independent witness. pressesWithPauses and addBounce build a PlayScript.
 * PacedBoard::play walks the script on the caller's thread, sending 16-byte reports through uhid
 * or the gadget function. HidrawWitness reads the board's node on its own SCHED_FIFO thread and
 * keeps button 1's changes, which stop() hands back after joining. median and spread summarise
 * press lengths.
 */
#include "paced_board.h"

#include "board_descriptors.h"
#include "kestro_ids.h"
#include "uhid_board.h"
#include "usb_gadget.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <random>
#include <sched.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace kestro::test {

namespace {

using std::chrono::milliseconds;

constexpr std::uint16_t kPacedProduct = 0x1140;
constexpr std::uint16_t kPacedVersion = 0x0110;

} // namespace

// Times advance on one running clock starting at 100 ms. For example, take 2 groups of 2 presses,
// length 8, pauses {50}, and no calm. The presses fall at 100–108 and 108+g1 to 116+g1, with each
// g drawn from 10–60. The pause starts right after the second gap and lasts 50 ms, and the next
// group starts a third gap after the pause ends.
PlayScript pressesWithPauses(int groups, int perGroup, milliseconds length,
                             const std::vector<milliseconds>& pauses, unsigned seed,
                             milliseconds calm) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> gapMs(10, 60);
    PlayScript script;
    PlayClock::duration at = milliseconds(100);
    for (int group = 0; group < groups; ++group) {
        for (int n = 0; n < perGroup; ++n) {
            script.changes.push_back({at, true});
            at += length;
            script.changes.push_back({at, false});
            at += milliseconds(gapMs(random));
        }
        if (group + 1 < groups && !pauses.empty()) {
            // Pauses cycle by group. With 4 pauses and 6 groups, the fifth pause reuses pauses[0].
            const milliseconds pause = pauses[static_cast<std::size_t>(group) % pauses.size()];
            at += calm;
            script.pauses.push_back({at, pause});
            // The next press comes a little after the stream is back, or
            // after a calm spell with its first report.
            at += pause + (calm.count() > 0 ? milliseconds(0) : milliseconds(gapMs(random)));
        }
    }
    return script;
}

// Starts at 200 ms when the script is empty. Otherwise the changes land at t press, t+3 release,
// t+5 press and t+45 release, which counts as one bounce.
void addBounce(PlayScript& script) {
    PlayClock::duration at =
        (script.changes.empty() ? PlayClock::duration{} : script.changes.back().at) +
        milliseconds(200);
    for (const auto& [down, up] : {std::pair{3, 2}, std::pair{40, 0}}) {
        script.changes.push_back({at, true});
        at += milliseconds(down);
        script.changes.push_back({at, false});
        at += milliseconds(up);
    }
    ++script.bounces;
}

// The uhid path needs no file descriptor, so function_ stays -1 there. The gadget path opens the
// function node once and keeps it open until destruction.
PacedBoard::PacedBoard(bool uhid, std::string serial) : serial_(std::move(serial)) {
    if (uhid) {
        uhid_ = std::make_unique<UhidBoard>(UhidBoardInfo{
            "paced", serial_, KESTRO_VENDOR_ID, kPacedProduct, kPacedVersion, kUnnumbered});
        node_ = uhid_->node();
        return;
    }
    gadget_ = std::make_unique<UsbGadget>(UsbGadgetInfo{KESTRO_VENDOR_ID, kPacedProduct,
                                                        kPacedVersion, "Test Maker", "Test Board",
                                                        serial_, 64, kUnnumbered, true});
    node_ = gadget_->node();
    if (!node_.empty())
        function_ = ::open(gadget_->functionNode().c_str(), O_WRONLY | O_CLOEXEC);
    // error_ is set only when the gadget path lacks a function descriptor. error() falls back to a
    // generic message otherwise.
    if (function_ < 0)
        error_ = gadget_->error().empty() ? "no gadget function node" : gadget_->error();
}

PacedBoard::~PacedBoard() {
    if (function_ >= 0)
        ::close(function_);
}

bool PacedBoard::ready() const {
    return !node_.empty() && (uhid_ || function_ >= 0);
}

std::string PacedBoard::error() const {
    return error_.empty() ? "the kernel refused the board" : error_;
}

// Button 1 is bit 0 of byte 0 in a 16-byte report.
bool PacedBoard::send(bool pressed) {
    Bytes report(16, 0);
    report[0] = pressed ? 0x01 : 0x00;
    if (uhid_)
        return uhid_->input(report);
    // The gadget takes it once the host has fetched the report before.
    return ::write(function_, report.data(), report.size()) == static_cast<ssize_t>(report.size());
}

// Each look sleeps to its grid time, then applies every change due by the actual wake time, so a
// late look reports only the latest state. The next look is the first grid point after now, so
// missed looks are skipped rather than bunched. For example, with a period of 1 ms, waking at
// start+3.4 ms leads to a next look at start+4 ms.
PlayedBoard PacedBoard::play(const PlayScript& script, milliseconds period, bool streams,
                             PlayClock::time_point start) {
    PlayedBoard played;
    bool shown = false;
    std::size_t next = 0;
    std::size_t pause = 0;
    // The pause index only moves forward, past pauses that have ended. It therefore relies on the
    // pauses being in order of at, as pressesWithPauses builds them.
    const auto paused = [&](PlayClock::time_point now) {
        while (pause < script.pauses.size() &&
               start + script.pauses[pause].at + script.pauses[pause].length <= now)
            ++pause;
        return pause < script.pauses.size() && start + script.pauses[pause].at <= now;
    };
    for (PlayClock::time_point look = start; next < script.changes.size();) {
        std::this_thread::sleep_until(look);
        const PlayClock::time_point now = PlayClock::now();
        bool pressed = shown;
        while (next < script.changes.size() && start + script.changes[next].at <= now)
            pressed = script.changes[next++].pressed;
        while (look <= now)
            look += period;
        // In a pause the buttons still change; the host hears of it after.
        if (paused(now) || (pressed == shown && !streams))
            continue;
        // A failed send ends the play, and what was sent so far is returned.
        if (!send(pressed))
            break;
        // Every report sent counts, including stream repeats. A change is kept only when the state
        // differs from the last one sent, and it is stamped with the look's wake time.
        ++played.reports;
        if (pressed != shown)
            played.changes.push_back({now, pressed});
        shown = pressed;
    }
    return played;
}

// The reading thread starts only when both the node and the eventfd opened.
HidrawWitness::HidrawWitness(const std::string& node) {
    fd_ = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (fd_ >= 0 && stop_ >= 0)
        thread_ = std::thread([this] { run(); });
}

HidrawWitness::~HidrawWitness() {
    stop();
    for (int fd : {fd_, stop_})
        if (fd >= 0)
            ::close(fd);
}

// Writing the eventfd wakes the thread's poll. After the join, changes_ is read without a race. A
// second call, as from the destructor, finds no joinable thread and just returns the copy.
std::vector<SentReport> HidrawWitness::stop() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    return changes_;
}

// The result of the priority call is ignored, so without privilege the thread reads at normal
// priority. It exits on a stop signal, a poll error, or a read that returns nothing or fails.
void HidrawWitness::run() {
    // Below the firmware, above the program that is measured.
    sched_param realTime{};
    realTime.sched_priority = 40;
    ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &realTime);
    bool shown = false;
    Bytes report(64);
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0 || (fds[0].revents & POLLIN) == 0)
            return;
        if (::read(fd_, report.data(), report.size()) <= 0)
            return;
        const PlayClock::time_point now = PlayClock::now();
        const bool pressed = (report[0] & 0x01) != 0;
        ++reports_;
        if (pressed != shown)
            changes_.push_back({now, pressed});
        shown = pressed;
    }
}

// For an even count, this takes the upper of the two middle values: {1,2,3,4} gives 3.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each quantile is the value at the rounded rank q·(n−1). For example, with 21 values p95 is index
// 19 and p5 is index 1.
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

} // namespace kestro::test
