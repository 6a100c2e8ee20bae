#include "windows/read_channel.h"

#include "paced_ring.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace kestro::windows_hid {

ReadChannel::ReadChannel(ReadPort& port, std::uint32_t reportLength, bool inBackground,
                         std::uint32_t driverQueue, ReportTime (*clock)())
    : port_(port), clock_(clock), reportLength_(std::max<std::uint32_t>(reportLength, 1)),
      driverQueue_(std::max<std::uint32_t>(driverQueue, 1)), slot_(reportLength_),
      ring_(reportLength_), previous_(reportLength_, 0) {
    if (!inBackground)
        return;
    try {
        thread_ = std::thread([this] { run(); });
        background_ = true;
    } catch (const std::system_error&) {
        // Each call then takes what completed since the last.
    }
}

ReadChannel::~ReadChannel() {
    shutdown();
}

void ReadChannel::shutdown() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        port_.interrupt();
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    if (!pending_)
        return;
    port_.cancelAndWait();
    pending_ = false;
}

bool ReadChannel::outstanding() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void ReadChannel::keep(std::uint32_t bytes, bool outstanding) {
    if (bytes == 0)
        return;
    // A read outstanding when a report came took it ahead of the driver's
    // ring: such a report begins a run, and came before the ring's.
    if (outstanding)
        runAhead_ = 1;
    // A driver that hands out less than a whole report leaves the rest zero,
    // so every report keeps its place at a multiple of the report length.
    std::uint8_t* slot = ring_.nextSlot();
    std::memcpy(slot, slot_.data(), std::min(bytes, reportLength_));
    if (std::equal(slot, slot + reportLength_, previous_.begin()))
        ++runUnchanged_;
    else
        std::copy(slot, slot + reportLength_, previous_.begin());
    runNewest_ = clock_();
    ring_.commit(runNewest_);
    if (++run_ >= driverQueue_ + runAhead_)
        endRun();
}

void ReadChannel::endRun() {
    if (run_ == 0)
        return;
    const bool full = run_ - runAhead_ >= driverQueue_;
    const StreamPace::Look look{runNewest_, run_, runUnchanged_, full, false};
    StreamPace::Outcome outcome = pace_.afterLook(look);
    // What the ring dropped came after what an outstanding read took.
    outcome.lostAfter = runAhead_;
    // What the tick has not taken yet is timed anew; each was kept as its
    // read completed, which for a report that waited is late.
    keepLook(ring_, look, outcome);
    run_ = 0;
    runAhead_ = 0;
    runUnchanged_ = 0;
}

bool ReadChannel::collect() {
    if (pending_) {
        const PortResult earlier = port_.poll();
        if (earlier.status == PortStatus::Pending || earlier.status == PortStatus::WaitFailed)
            return true;
        pending_ = false;
        if (earlier.status == PortStatus::Failed)
            return false;
        keep(earlier.bytes, true);
    }
    for (std::uint32_t reads = 0; reads < kMaxReadsPerCall; ++reads) {
        const PortResult next = port_.start(slot_.data(), reportLength_);
        if (next.status == PortStatus::Pending) {
            pending_ = true;
            endRun();
            return true;
        }
        if (next.status == PortStatus::Failed)
            return false;
        keep(next.bytes, false);
    }
    endRun();
    return true;
}

void ReadChannel::run() {
    // The port and the slot are this thread's while it runs; the lock guards
    // the ring and the flags the caller reads.
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
        }
        PortResult done = port_.start(slot_.data(), reportLength_);
        const bool outstanding = done.status == PortStatus::Pending;
        if (outstanding) {
            {
                std::lock_guard lock(mutex_);
                pending_ = true;
                // Nothing waits: the reads that completed at once are a run.
                endRun();
                // The read stays outstanding: shutdown cancels it.
                if (stopping_)
                    return;
            }
            done = port_.wait();
            if (done.status == PortStatus::Pending || done.status == PortStatus::WaitFailed) {
                // Interrupted, or the wait failed while the driver may still
                // write into the slot: the read stays outstanding for
                // shutdown to cancel, and the thread ends.
                std::lock_guard lock(mutex_);
                failureOwed_ = done.status == PortStatus::WaitFailed;
                return;
            }
        }
        std::lock_guard lock(mutex_);
        pending_ = false;
        if (done.status == PortStatus::Failed) {
            endRun();
            failureOwed_ = true;
            return;
        }
        // Timed as the read completed: a report that waited in the driver's
        // ring did so only while this thread was busy, and its run says so.
        keep(done.bytes, outstanding);
    }
}

ReadResult ReadChannel::read(std::uint8_t* buffer, std::uint32_t length,
                             std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    // Less than one report of room is the caller's fault; the driver would
    // refuse such a read as well.
    if (buffer == nullptr || length < reportLength_)
        return {ReadOutcome::Failed, 0};
    std::lock_guard lock(mutex_);
    if (!background_ && !failureOwed_ && !collect())
        failureOwed_ = true;
    const ReadResult result = ring_.read(buffer, length, arrivals, failureOwed_);
    // Without a thread the next call asks the driver again; a thread that
    // has ended owes the failure for good.
    if (result.outcome == ReadOutcome::Failed)
        failureOwed_ = background_;
    return result;
}

} // namespace kestro::windows_hid
