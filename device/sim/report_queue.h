// The queue a system keeps of one open board's input reports until its
// reader takes them, with the habits of the real ones when nobody reads for
// a while: the kernel keeps 63 per hidraw node and drops the newest; the
// Windows HID driver keeps a ring of its input buffers and drops the
// oldest, and hands a report that arrives while a read is outstanding
// straight to that read. Reports are told by their index in what the board
// sent.
#pragma once

#include "stream_pace.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace kestro::sim {

class ReportQueue {
public:
    ReportQueue(QueueDrops drops, std::size_t capacity) : drops_(drops), capacity_(capacity) {}

    // A report arrives: into the outstanding read, or the queue.
    void arrive(std::size_t report);
    // The reports waiting, oldest first.
    const std::deque<std::size_t>& waiting() const { return waiting_; }
    // A reader takes the oldest `count` of them.
    void take(std::size_t count);

    // A read starts: it takes the oldest report waiting, or with none stays
    // outstanding, for the next report to complete.
    std::optional<std::size_t> startRead();
    // The report that completed the outstanding read, which is then over;
    // nothing while it waits.
    std::optional<std::size_t> finishRead();
    bool readWaits() const { return outstanding_ && !completed_; }

private:
    QueueDrops drops_;
    std::size_t capacity_;
    std::deque<std::size_t> waiting_;
    bool outstanding_ = false;
    std::optional<std::size_t> completed_;
};

} // namespace kestro::sim
