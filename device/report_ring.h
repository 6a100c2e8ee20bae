// The input reports of one open interface that nobody has read yet, each in
// a slot of the input report length with the time it arrived; when full, the
// oldest report makes room and is counted as lost.
#pragma once

#include "hid_platform.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kestro {

// What the ring of one open board may hold: more than any caller reads at
// once (the poll loop asks for 1000 bytes), little enough per board.
inline constexpr std::uint32_t kQueuedReportBytes = 16384;

class ReportRing {
public:
    // capacity is in reports; both it and slot are at least 1.
    ReportRing(std::uint32_t slot, std::uint32_t capacity);
    // As many reports as kQueuedReportBytes holds.
    explicit ReportRing(std::uint32_t slot);

    std::uint32_t slot() const { return slot_; }
    bool empty() const { return count_ == 0; }
    std::uint32_t size() const { return count_; }

    // The zero-filled slot the next report goes into; it counts once
    // committed, so a read that brought nothing leaves the ring as it was.
    std::uint8_t* nextSlot();
    void commit(ReportTime arrived);
    // Gives the report `back` places before the newest (0: the newest) the
    // time it arrived, once that is known better; back < size().
    void setArrival(std::uint32_t back, ReportTime arrived);

    // The oldest whole reports that fit in length bytes, back to back, in
    // the order they came; the rest stay. Returns the bytes written; the
    // reports' arrival times go to arrivals when given.
    std::uint32_t takeOldest(std::uint8_t* buffer, std::uint32_t length,
                             std::vector<ReportTime>* arrivals);
    // Reports that a queue before this one dropped uncounted: inferred, or
    // unknown in number (count 0), and said with the next read.
    void lostBefore(std::uint32_t reports, LossCount how);
    // How many reports made room for newer ones, or were dropped before,
    // since the last call, and how well that is known.
    std::pair<std::uint32_t, LossCount> takeLost();
    // A read as every backend answers it: the oldest reports that fit, or
    // with none waiting Failed once the board has failed and NothingQueued
    // before; the reports lost since the last read either way.
    ReadResult read(std::uint8_t* buffer, std::uint32_t length, std::vector<ReportTime>* arrivals,
                    bool failed);

private:
    std::uint32_t slot_;
    std::uint32_t capacity_;
    std::vector<std::uint8_t> bytes_;
    std::vector<ReportTime> times_;
    std::uint32_t oldest_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t lost_ = 0;
    LossCount lostHow_ = LossCount::Exact;
};

} // namespace kestro
