// The input reports of one open interface that nobody has read yet, each in
// a slot of the input report length with the time it arrived; when full, the
// oldest report makes room and is counted as lost. A loss keeps its place
// among the reports: a read stops at it, so that whoever takes the reports
// knows which of them came before it and which after.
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
    // the order they came, up to the next loss; the rest stay. Returns the
    // bytes written; the reports' arrival times go to arrivals when given.
    std::uint32_t takeOldest(std::uint8_t* buffer, std::uint32_t length,
                             std::vector<ReportTime>* arrivals);
    // Reports that a queue before this one dropped uncounted: inferred, or
    // unknown in number (count 0), before the oldest report waiting.
    void lostBefore(std::uint32_t reports, LossCount how);
    // The same, dropped before the `newer` newest reports waiting; 0: after
    // the newest, before whatever comes next. Reports already read cannot
    // be placed after it: then before the oldest waiting.
    void lostBeforeNewest(std::uint32_t newer, std::uint32_t reports, LossCount how);
    // The reports lost before the oldest report waiting (with none waiting,
    // since the newest read), and how well that is known; they are said.
    std::pair<std::uint32_t, LossCount> takeLost();
    // A read as every backend answers it: the oldest reports that fit, or
    // with none waiting Failed once the board has failed and NothingQueued
    // before; the reports lost next to them, before or after, either way.
    ReadResult read(std::uint8_t* buffer, std::uint32_t length, std::vector<ReportTime>* arrivals,
                    bool failed);

private:
    struct Loss {
        std::uint32_t reports = 0;
        LossCount how = LossCount::Exact;
        bool any() const { return reports > 0 || how != LossCount::Exact; }
        void add(Loss more);
    };
    Loss& lossBefore(std::uint32_t index);

    std::uint32_t slot_;
    std::uint32_t capacity_;
    std::vector<std::uint8_t> bytes_;
    std::vector<ReportTime> times_;
    std::uint32_t oldest_ = 0;
    std::uint32_t count_ = 0;
    // Per slot, what was lost just before its report; then what was lost
    // after the newest.
    std::vector<Loss> losses_;
    Loss lostAfter_;
};

} // namespace kestro
