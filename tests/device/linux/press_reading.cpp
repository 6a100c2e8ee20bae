/*
 * Plays a script on a paced board while the program reads it, with a hidraw witness alongside.
 * playAndRead starts the witness and a firmware thread that waits for ready, then plays at
 * SCHED_FIFO priority. Meanwhile the calling thread reads, either in process through DeviceLink
 * and ButtonTest on a 50 ms tick, or by running kestroctl monitor and parsing its JSON lines. The
 * reader sets ready once it has the board open, the firmware sets done when its play ends, and the
 * window reader stops on done.
 */
#include "press_reading.h"

#include "config/button_test.h"
#include "config/report_walk.h"
#include "device_link.h"
#include "input_report.h"
#include "linux/linux_hid_platform.h"
#include "tests/device/fake_serial_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <sstream>
#include <thread>

namespace kestro::test {

// Keeps only transitions, and a first entry must be a press. For example, false, true, true, false
// leaves two entries.
void Reading::take(bool pressed, ReportTime at) {
    if (changes.empty() ? pressed : changes.back().pressed != pressed)
        changes.push_back({at, pressed});
}

namespace {

using std::chrono::milliseconds;
constexpr milliseconds kTick{50};

// The window's poll tick: every report waiting, oldest first, each taken by
// the button test as the window's test takes it.
void tick(DeviceLink& link, ButtonTest& test, Reading& reading) {
    // Static, so the buffers are kept from one tick to the next.
    static std::vector<std::uint8_t> buffer(kReadRequestLength);
    static std::vector<ReportTime> arrivals;
    const std::uint32_t slot = link.deviceCapabilities.InputReportByteLength;
    // At most 32 reads per tick. The tick ends early on any read that yields no reports.
    for (int reads = 0; reads < 32; ++reads) {
        const ReadResult read = link.ReadInputReports(buffer.data(), kReadRequestLength, &arrivals);
        walkRead(
            read, buffer.data(), read.count, slot, arrivals, ReportClock::now(),
            [&](const ButtonBytes& buttons, ReportTime arrived) {
                test.take(buttons, arrived);
                reading.take((buttons[0] & 0x01) != 0, arrived);
            },
            [&](std::uint32_t lost, LossCount how, ReportTime) { test.lose(lost, how); });
        if (read.outcome != ReadOutcome::Reports)
            return;
    }
}

} // namespace

// ready is set only after FindTheHid succeeds, so the board plays only once the board is open. The
// board is found by its serial's index in the fake list.
bool readAsTheWindow(const PacedBoard& board, std::atomic<bool>& ready,
                     const std::atomic<bool>& done, Reading& reading) {
    LinuxHidPlatform platform;
    FakeSerialList serNo;
    DeviceLink link(platform, serNo);
    link.Scan_USB_devices();
    const auto listed = std::find(serNo.items.begin(), serNo.items.end(), board.serial());
    if (listed == serNo.items.end())
        return false;
    serNo.selected = static_cast<int>(listed - serNo.items.begin());
    if (!link.FindTheHid())
        return false;
    ready = true;
    ButtonTest test;
    // Ticks keep to a fixed grid, so a late tick does not shift later ones. After done, a last
    // tick 200 ms on takes reports still queued.
    for (PlayClock::time_point next = PlayClock::now(); !done; next += kTick) {
        std::this_thread::sleep_until(next);
        tick(link, test, reading);
    }
    std::this_thread::sleep_for(milliseconds(200));
    tick(link, test, reading);
    link.CloseBoard();
    reading.lost = test.lost();
    reading.lostEstimated = test.lostHow() == LossCount::Estimated;
    reading.lostPossible = test.lostHow() == LossCount::Possible;
    reading.bounces = test.button(1).bounces;
    reading.reports = test.reports();
    return true;
}

namespace {

// kestroctl monitor's lines: that it watches the board, its button changes
// (seconds since it started, which the reading turns into times on this
// program's clock) and losses.
void readMonitorLines(FILE* lines, std::atomic<bool>& ready, Reading& reading) {
    // started stands for kestroctl's time zero, so an event with time 1.25 maps to started plus
    // 1.25 s. Lines that fail to parse are not objects and are skipped.
    const PlayClock::time_point started = PlayClock::now();
    char* line = nullptr;
    std::size_t room = 0;
    while (::getline(&line, &room, lines) > 0) {
        if (std::strncmp(line, "Watching ", 9) == 0)
            ready = true;
        // Its debug log, when asked for, goes on to whoever reads ours.
        if (std::strncmp(line, "hid: ", 5) == 0)
            std::fputs(line, stderr);
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object())
            continue;
        const std::string type = event.value("type", "");
        const auto at = started + std::chrono::duration_cast<PlayClock::duration>(
                                      std::chrono::duration<double>(event.value("time", 0.0)));
        if (type == "button" && event.value("button", 0) == 1)
            reading.take(event.value("state", "") == "pressed", at);
        else if (type == "lost") {
            // Losses add up across events, and the estimated and possible flags stick once set. A
            // summary overwrites reports and bounces.
            reading.lost += event.value("reports", 0u);
            reading.lostEstimated |= event.value("estimated", false);
            reading.lostPossible |= event.value("possible", false);
        } else if (type == "summary") {
            reading.reports = event.value("reports", 0u);
            reading.bounces = event.value("bounces", 0u);
        }
    }
    std::free(line);
}

} // namespace

// Success requires that kestroctl exited with status 0.
bool readAsMonitor(const std::string& kestroctl, const PacedBoard& board, double seconds,
                   std::atomic<bool>& ready, Reading& reading) {
    std::ostringstream command;
    // Its standard error too: the line that says it watches the board.
    command << kestroctl << " monitor --json --summary --serial " << board.serial() << " --seconds "
            << seconds << " 2>&1";
    FILE* lines = ::popen(command.str().c_str(), "r");
    if (lines == nullptr)
        return false;
    readMonitorLines(lines, ready, reading);
    return ::pclose(lines) == 0;
}

PressRun playAndRead(PacedBoard& board, const PlayScript& script, milliseconds period, bool streams,
                     const std::string& kestroctl, milliseconds lead) {
    PressRun run;
    HidrawWitness witness(board.node());
    if (!witness.watching()) {
        run.error = "the witness cannot read " + board.node();
        return run;
    }
    // The board plays once the program has opened it.
    std::atomic<bool> ready{false};
    std::atomic<bool> done{false};
    // Polls ready each millisecond. The thread plays only if ready was set, and it sets done
    // either way.
    std::thread firmware([&] {
        while (!ready && !done)
            std::this_thread::sleep_for(milliseconds(1));
        sched_param realTime{};
        realTime.sched_priority = 50;
        ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &realTime);
        if (ready)
            run.sent = board.play(script, period, streams, PlayClock::now() + lead);
        done = true;
    });
    // kestroctl counts its time from its start, before it has opened the
    // board, which on a busy guest may take seconds.
    const double seconds =
        std::chrono::duration<double>(lead + script.changes.back().at + std::chrono::seconds(5))
            .count();
    // kestroctl runs for lead plus the last change plus 5 s: 100 ms and 20 s give 25.1 s. This
    // needs at least one change in the script.
    const bool read = kestroctl.empty()
                          ? readAsTheWindow(board, ready, done, run.reading)
                          : readAsMonitor(kestroctl, board, seconds, ready, run.reading);
    // If the reader returned without ever setting ready, this lets the firmware thread leave its
    // wait instead of hanging the join.
    done = done || !ready;
    firmware.join();
    if (!read)
        run.error = "the board could not be read";
    // Stopped after the join, so the witness has seen the whole play.
    run.witnessed = witness.stop();
    run.witnessedReports = witness.reports();
    return run;
}

} // namespace kestro::test
