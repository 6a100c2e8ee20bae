#include "report_ring.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestro {

void ReportRing::Loss::add(Loss more) {
    reports += more.reports;
    how = lessCertain(how, more.how);
}

ReportRing::ReportRing(std::uint32_t slot, std::uint32_t capacity)
    : slot_(std::max<std::uint32_t>(slot, 1)), capacity_(std::max<std::uint32_t>(capacity, 1)),
      bytes_(static_cast<std::size_t>(slot_) * capacity_, 0), times_(capacity_),
      losses_(capacity_) {}

ReportRing::ReportRing(std::uint32_t slot)
    : ReportRing(slot, kQueuedReportBytes / std::max<std::uint32_t>(slot, 1)) {}

ReportRing::Loss& ReportRing::lossBefore(std::uint32_t index) {
    return index < count_ ? losses_[(oldest_ + index) % capacity_] : lostAfter_;
}

ReadResult ReportRing::read(std::uint8_t* buffer, std::uint32_t length,
                            std::vector<ReportTime>* arrivals, bool failed) {
    const Loss before = std::exchange(lossBefore(0), Loss{});
    if (empty())
        return {failed ? ReadOutcome::Failed : ReadOutcome::NothingQueued, 0, before.reports,
                before.how};
    const std::uint32_t bytes = takeOldest(buffer, length, arrivals);
    if (before.any())
        return {ReadOutcome::Reports, bytes, before.reports, before.how};
    // The read stopped at a loss, or took the newest: what was lost next
    // came after these reports.
    const Loss after = std::exchange(lossBefore(0), Loss{});
    return {ReadOutcome::Reports, bytes, after.reports, after.how, LossSide::AfterReports};
}

std::uint8_t* ReportRing::nextSlot() {
    // When full this is the oldest report's slot, which commit() gives up.
    const std::uint32_t at = (oldest_ + count_) % capacity_;
    std::uint8_t* slot = bytes_.data() + static_cast<std::size_t>(at) * slot_;
    std::memset(slot, 0, slot_);
    return slot;
}

void ReportRing::commit(ReportTime arrived) {
    const std::uint32_t at = (oldest_ + count_) % capacity_;
    times_[at] = arrived;
    // What was lost after the newest came before this report.
    Loss dropped = count_ < capacity_ ? Loss{} : losses_[at];
    losses_[at] = std::exchange(lostAfter_, Loss{});
    if (count_ < capacity_) {
        ++count_;
        return;
    }
    // The oldest made room: it and what was lost before it now lie before
    // the next oldest.
    ++dropped.reports;
    oldest_ = (oldest_ + 1) % capacity_;
    losses_[oldest_].add(dropped);
}

void ReportRing::setArrival(std::uint32_t back, ReportTime arrived) {
    if (back < count_)
        times_[(oldest_ + count_ - 1 - back) % capacity_] = arrived;
}

std::uint32_t ReportRing::takeOldest(std::uint8_t* buffer, std::uint32_t length,
                                     std::vector<ReportTime>* arrivals) {
    std::uint32_t taken = 0;
    const std::uint32_t fit = std::min(count_, length / slot_);
    if (arrivals)
        arrivals->clear();
    // A loss before a later report ends the read before that report.
    for (; taken < fit && (taken == 0 || !lossBefore(taken).any()); ++taken) {
        const std::uint32_t at = (oldest_ + taken) % capacity_;
        std::memcpy(buffer + static_cast<std::size_t>(taken) * slot_,
                    bytes_.data() + static_cast<std::size_t>(at) * slot_, slot_);
        if (arrivals)
            arrivals->push_back(times_[at]);
    }
    oldest_ = (oldest_ + taken) % capacity_;
    count_ -= taken;
    return taken * slot_;
}

void ReportRing::lostBefore(std::uint32_t reports, LossCount how) {
    lossBefore(0).add({reports, how});
}

void ReportRing::lostBeforeNewest(std::uint32_t newer, std::uint32_t reports, LossCount how) {
    lossBefore(count_ - std::min(newer, count_)).add({reports, how});
}

std::pair<std::uint32_t, LossCount> ReportRing::takeLost() {
    const Loss lost = std::exchange(lossBefore(0), Loss{});
    return {lost.reports, lost.how};
}

} // namespace kestro
