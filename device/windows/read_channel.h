// The input-report read of one overlapped handle, kept apart from the Win32
// calls so that the rules of a read that may still be running can be tested
// on any system. A HID driver hands out one report per read; a read that
// finds nothing queued stays outstanding and later completes into the memory
// it was given. So the channel owns that memory for as long as its read can
// complete, and the caller only ever sees copies of finished reports.
//
// In the background, a thread of the channel's own keeps a read outstanding
// at all times and waits for it: each report is taken, and timed, when its
// read completes, and the driver's queue fills only while that thread falls
// behind. Without it, each call takes what completed since the last.
//
// Reads that complete at once took reports that waited in the driver's
// ring: such a run is timed and judged as one look of the stream pace
// (stream_pace.h) when a read pends again, or when it has taken as many as
// the ring holds. The ring drops its oldest reports without a word when
// full; a run that long may follow dropped reports, which the pace counts
// from a stream's period or says may have gone.
#pragma once

#include "hid_platform.h"
#include "report_ring.h"
#include "stream_pace.h"

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace kestro::windows_hid {

// One driver read, as the channel sees it.
enum class PortStatus {
    Completed, // a report is in the slot; bytes says how long it is
    Pending,   // the read is outstanding and will write into the slot later
    Failed,    // the read failed (the interface is gone, or any other error)
    // The wait for the read failed: the read may still be outstanding, and
    // write into its slot later.
    WaitFailed,
};

struct PortResult {
    PortStatus status = PortStatus::Failed;
    std::uint32_t bytes = 0;
};

// What the channel asks of the system.
class ReadPort {
public:
    virtual ~ReadPort() = default;
    // Starts one read of at most size bytes into slot.
    virtual PortResult start(std::uint8_t* slot, std::uint32_t size) = 0;
    // Whether the outstanding read has finished, without waiting.
    virtual PortResult poll() = 0;
    // Waits until the outstanding read has finished, or until interrupt()
    // is called (then Pending, also for every wait after it); WaitFailed when
    // the waiting itself failed.
    virtual PortResult wait() = 0;
    // Ends a wait under way, from any thread.
    virtual void interrupt() = 0;
    // Cancels the outstanding read and returns only once the driver is done
    // with the slot.
    virtual void cancelAndWait() = 0;
};

class ReadChannel {
public:
    // Reports the driver gives out one call drains at most: the most a HID
    // driver queues, so a board that reports faster than we read cannot keep
    // a call busy.
    static constexpr std::uint32_t kMaxReadsPerCall = 512;

    // inBackground: the channel's own thread reads, as long as it could be
    // started. driverQueue: how many reports the driver keeps for the handle.
    // clock tells when a read completed.
    ReadChannel(ReadPort& port, std::uint32_t reportLength, bool inBackground = false,
                std::uint32_t driverQueue = kMaxReadsPerCall,
                ReportTime (*clock)() = ReportClock::now);
    ~ReadChannel();
    ReadChannel(const ReadChannel&) = delete;
    ReadChannel& operator=(const ReadChannel&) = delete;

    // Takes what finished since the last call and everything queued now, and
    // hands back the oldest whole reports that fit in length bytes, back to
    // back, with their arrival times; the rest wait for the next call. Never
    // waits.
    ReadResult read(std::uint8_t* buffer, std::uint32_t length, std::vector<ReportTime>* arrivals);
    // Ends the thread and an outstanding read; the slot may be released
    // afterwards.
    void shutdown();
    bool outstanding() const;

private:
    // Keeps the report now in the slot, arrived now; under mutex_.
    // outstanding: the report completed a read that was waiting for one.
    void keep(std::uint32_t bytes, bool outstanding);
    // The run of reads that completed at once is over (or as long as the
    // driver's ring): times its reports and says what the ring dropped.
    // Under mutex_.
    void endRun();
    // Moves what the driver finished or holds into the ring; false when the
    // interface failed. Under mutex_.
    bool collect();
    void run();

    ReadPort& port_;
    ReportTime (*const clock_)();
    const std::uint32_t reportLength_;
    const std::uint32_t driverQueue_;
    // Where the driver writes; allocated once, so its address never moves
    // while a read is outstanding.
    std::vector<std::uint8_t> slot_;
    // Reports taken from the driver that nobody has read yet.
    ReportRing ring_;
    StreamPace pace_{QueueDrops::Oldest};
    // The run of reads under way: reports, those that repeated the one
    // before, and the last of them.
    std::uint64_t run_ = 0;
    std::uint64_t runUnchanged_ = 0;
    // Of them, the one that completed an outstanding read, if any.
    std::uint64_t runAhead_ = 0;
    ReportTime runNewest_{};
    std::vector<std::uint8_t> previous_;
    bool pending_ = false;
    // The read failed after reports came: the failure is owed to the call
    // that finds the ring empty, so that what the board sent last is not lost.
    bool failureOwed_ = false;
    bool stopping_ = false;
    // Whether a thread of the channel's own reads the driver: each call then
    // only takes from the ring, also once that thread has ended.
    bool background_ = false;
    mutable std::mutex mutex_;
    std::thread thread_; // last: it uses everything above
};

} // namespace kestro::windows_hid
