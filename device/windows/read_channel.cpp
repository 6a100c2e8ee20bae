#include "windows/read_channel.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace kestro::windows_hid {

ReadChannel::ReadChannel(ReadPort& port, std::uint32_t reportLength, bool inBackground)
    : port_(port), reportLength_(std::max<std::uint32_t>(reportLength, 1)), slot_(reportLength_),
      ring_(reportLength_) {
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

void ReadChannel::keep(std::uint32_t bytes) {
    if (bytes == 0)
        return;
    // A driver that hands out less than a whole report leaves the rest zero,
    // so every report keeps its place at a multiple of the report length.
    std::memcpy(ring_.nextSlot(), slot_.data(), std::min(bytes, reportLength_));
    ring_.commit(ReportClock::now());
}

bool ReadChannel::collect() {
    if (pending_) {
        const PortResult earlier = port_.poll();
        if (earlier.status == PortStatus::Pending)
            return true;
        pending_ = false;
        if (earlier.status == PortStatus::Failed)
            return false;
        keep(earlier.bytes);
    }
    for (std::uint32_t reads = 0; reads < kMaxReadsPerCall; ++reads) {
        const PortResult next = port_.start(slot_.data(), reportLength_);
        if (next.status == PortStatus::Pending) {
            pending_ = true;
            return true;
        }
        if (next.status == PortStatus::Failed)
            return false;
        keep(next.bytes);
    }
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
        while (done.status == PortStatus::Pending) {
            {
                std::lock_guard lock(mutex_);
                pending_ = true;
                // The read stays outstanding: shutdown cancels it.
                if (stopping_)
                    return;
            }
            done = port_.wait();
        }
        std::lock_guard lock(mutex_);
        pending_ = false;
        if (done.status == PortStatus::Failed) {
            failureOwed_ = true;
            return;
        }
        // Timed as the read completed: a report that waited in the driver's
        // queue did so only while this thread was busy.
        keep(done.bytes);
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
    // The thread has ended for good; without it the next call asks again.
    if (result.outcome == ReadOutcome::Failed)
        failureOwed_ = background_;
    return result;
}

} // namespace kestro::windows_hid
