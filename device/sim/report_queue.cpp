/*
 * Implements the report-index queue: an arrival completes a waiting read or joins a bounded deque,
 * while a read takes the oldest report, or stays outstanding until finishRead collects the report
 * that completed it.
 */
#include "sim/report_queue.h"

#include <algorithm>
#include <utility>

namespace kestro::sim {

void ReportQueue::arrive(std::size_t report) {
    if (readWaits()) {
        completed_ = report;
        return;
    }
    // At capacity, Newest discards the arriving report; otherwise the oldest waiting report goes
    // to make room.
    if (waiting_.size() == capacity_) {
        if (drops_ == QueueDrops::Newest)
            return;
        waiting_.pop_front();
    }
    waiting_.push_back(report);
}

void ReportQueue::take(std::size_t count) {
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(
                                                            std::min(count, waiting_.size())));
}

std::optional<std::size_t> ReportQueue::startRead() {
    if (waiting_.empty()) {
        outstanding_ = true;
        return std::nullopt;
    }
    const std::size_t oldest = waiting_.front();
    waiting_.pop_front();
    return oldest;
}

std::optional<std::size_t> ReportQueue::finishRead() {
    const std::optional<std::size_t> done = std::exchange(completed_, std::nullopt);
    if (done)
        outstanding_ = false;
    return done;
}

} // namespace kestro::sim
