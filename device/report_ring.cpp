#include "report_ring.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestro {

ReportRing::ReportRing(std::uint32_t slot, std::uint32_t capacity)
    : slot_(std::max<std::uint32_t>(slot, 1)), capacity_(std::max<std::uint32_t>(capacity, 1)),
      bytes_(static_cast<std::size_t>(slot_) * capacity_, 0), times_(capacity_) {}

ReportRing::ReportRing(std::uint32_t slot)
    : ReportRing(slot, kQueuedReportBytes / std::max<std::uint32_t>(slot, 1)) {}

ReadResult ReportRing::read(std::uint8_t* buffer, std::uint32_t length,
                            std::vector<ReportTime>* arrivals, bool failed) {
    const auto [lost, how] = takeLost();
    if (!empty())
        return {ReadOutcome::Reports, takeOldest(buffer, length, arrivals), lost, how};
    return {failed ? ReadOutcome::Failed : ReadOutcome::NothingQueued, 0, lost, how};
}

std::uint8_t* ReportRing::nextSlot() {
    // When full this is the oldest report's slot, which commit() gives up.
    const std::uint32_t at = (oldest_ + count_) % capacity_;
    std::uint8_t* slot = bytes_.data() + static_cast<std::size_t>(at) * slot_;
    std::memset(slot, 0, slot_);
    return slot;
}

void ReportRing::commit(ReportTime arrived) {
    times_[(oldest_ + count_) % capacity_] = arrived;
    if (count_ < capacity_) {
        ++count_;
    } else {
        oldest_ = (oldest_ + 1) % capacity_;
        ++lost_;
    }
}

void ReportRing::setArrival(std::uint32_t back, ReportTime arrived) {
    if (back < count_)
        times_[(oldest_ + count_ - 1 - back) % capacity_] = arrived;
}

std::uint32_t ReportRing::takeOldest(std::uint8_t* buffer, std::uint32_t length,
                                     std::vector<ReportTime>* arrivals) {
    const std::uint32_t taken = std::min(count_, length / slot_);
    if (arrivals)
        arrivals->clear();
    for (std::uint32_t i = 0; i < taken; ++i) {
        const std::uint32_t at = (oldest_ + i) % capacity_;
        std::memcpy(buffer + static_cast<std::size_t>(i) * slot_,
                    bytes_.data() + static_cast<std::size_t>(at) * slot_, slot_);
        if (arrivals)
            arrivals->push_back(times_[at]);
    }
    oldest_ = (oldest_ + taken) % capacity_;
    count_ -= taken;
    return taken * slot_;
}

void ReportRing::lostBefore(std::uint32_t reports, LossCount how) {
    lost_ += reports;
    lostHow_ = lessCertain(lostHow_, how);
}

std::pair<std::uint32_t, LossCount> ReportRing::takeLost() {
    return {std::exchange(lost_, 0), std::exchange(lostHow_, LossCount::Exact)};
}

} // namespace kestro
