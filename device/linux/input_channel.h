// The input reports of one open hidraw node, each with the time it arrived.
// The kernel keeps at most 63 reports per open node and drops the newest
// ones when that queue is full, so a read handle is drained into a ring that
// keeps far more and drops the oldest instead: by a thread of its own, as
// each report arrives or, for a board that streams unchanged reports, once
// per held spell (see drain_pace.h), and by each read, which takes what
// arrived since. Whichever look changes how the node is to be read, the
// thread learns of it at once. Reads take from the ring, oldest first.
#pragma once

#include "drain_pace.h"
#include "hid_platform.h"
#include "report_ring.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sys/uio.h>
#include <thread>
#include <vector>

namespace kestro::linux_hid {

class InputChannel {
public:
    // fd stays the caller's, and must stay open until the channel is gone.
    // slot is the input report length, ID byte included; numbered says
    // whether hidraw hands the ID over. Without drainInBackground the node
    // is drained only when read. clock tells when a read returned.
    InputChannel(int fd, std::uint32_t slot, bool numbered, bool drainInBackground,
                 ReportTime (*clock)() = ReportClock::now);
    // Stops and joins the thread; nothing of the channel outlives it.
    ~InputChannel();
    InputChannel(const InputChannel&) = delete;
    InputChannel& operator=(const InputChannel&) = delete;

    // Drains the node, then hands back the oldest whole reports that fit,
    // with their arrival times. Once the node has failed (the board is gone),
    // what was read before the failure comes first, then every read fails.
    ReadResult read(std::uint8_t* buffer, std::uint32_t length, std::vector<ReportTime>* arrivals);

    // The thread's part, for a test that plays it on a simulated clock (the
    // channel made without drainInBackground): when the held spell ends
    // (nothing: the node is watched), and the thread's look, as at a report
    // or at the end of the spell.
    std::optional<ReportTime> heldUntil();
    void lookAsThread();

private:
    // Moves the reports the kernel holds into the ring, at most a bounded
    // number per call, times them, counts what the kernel dropped and sets
    // how the node is to be read next; under mutex_.
    void look(bool byThread);
    struct Batch {
        int reports;
        // False once the node was found empty, failed or went away.
        bool more;
    };
    // One call's worth of reports into the ring; under mutex_.
    Batch readBatch(int wanted);
    void keep(const std::uint8_t* report, std::size_t length);
    void run();
    enum class Work {
        Look,     // the node has a report, or a held spell ended
        LastLook, // the node went away: what it still holds, then no more
        Again,    // a look of a read changed the wait, or pushed the spell back
        Stop,     // the channel stops, or the wait failed
    };
    Work waitForWork();
    // Whether the held spell the last look asked for is over. Under mutex_.
    bool spellOver() const;
    // Sets the timer for the held spell the last look asked for; false
    // when the node is to be watched. Under mutex_.
    bool holdNode();
    // Sets the timer to the end of the held spell; false when that is past
    // or the timer cannot be set. Under mutex_.
    bool armHoldTimer();
    void nudge();
    void stopThread();
    void closeThreadDescriptors();

    const int fd_;
    const bool numbered_;
    ReportTime (*const clock_)();
    std::mutex mutex_;
    ReportRing ring_;
    // What one read of the node gives for one report.
    const std::uint32_t reportLength_;
    std::vector<std::uint8_t> scratch_;
    // One entry per report, each reportLength_ long, into scratch_.
    std::vector<iovec> batch_;
    bool vectored_ = true;
    bool failed_ = false;
    // Reports of the look under way that repeated the report before, which
    // tells a stream from a board that reports on change.
    std::uint64_t repeated_ = 0;
    std::vector<std::uint8_t> previous_;
    // When the latest read of the node returned.
    ReportTime lookTime_{};
    DrainPace pace_;
    // How long the last look asked the node to be left alone, from when,
    // and whether the thread now waits on the timer rather than the node.
    std::optional<std::chrono::milliseconds> hold_;
    ReportTime heldFrom_{};
    bool threadHolds_ = false;
    bool stopping_ = false;
    int timer_ = -1;
    int wake_ = -1;
    // Whether the thread drains the node; once it has ended for good the
    // reads drain it themselves.
    bool threadDrains_ = false;
    std::thread thread_;
};

} // namespace kestro::linux_hid
