#include "windows/read_channel.h"

#include <algorithm>
#include <cstring>

namespace kestro::windows_hid {

ReadChannel::ReadChannel(ReadPort& port, std::uint32_t reportLength)
    : port_(port), reportLength_(std::max<std::uint32_t>(reportLength, 1)), slot_(reportLength_),
      ring_(reportLength_, std::max<std::uint32_t>(kQueuedReportBytes / reportLength_, 1)) {}

ReadChannel::~ReadChannel() {
    shutdown();
}

void ReadChannel::shutdown() {
    if (!pending_)
        return;
    port_.cancelAndWait();
    pending_ = false;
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

ReadResult ReadChannel::read(std::uint8_t* buffer, std::uint32_t length,
                             std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    // Less than one report of room is the caller's fault; the driver would
    // refuse such a read as well.
    if (buffer == nullptr || length < reportLength_)
        return {ReadOutcome::Failed, 0};
    if (!failureOwed_ && !collect())
        failureOwed_ = true;
    const std::uint32_t lost = ring_.takeLost();
    if (!ring_.empty())
        return {ReadOutcome::Reports, ring_.takeOldest(buffer, length, arrivals), lost};
    if (failureOwed_) {
        failureOwed_ = false;
        return {ReadOutcome::Failed, 0, lost};
    }
    return {ReadOutcome::NothingQueued, 0, lost};
}

} // namespace kestro::windows_hid
