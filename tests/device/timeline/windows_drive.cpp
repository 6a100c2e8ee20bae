// The Windows read channel on a simulated clock. The driver keeps a ring of
// driverQueue reports and drops the oldest when it is full; a report that
// arrives while a read is outstanding completes that read. The channel's
// thread is played as it runs: it reads as each read completes, and after
// a stall takes all that completed meanwhile.
#include "sim/report_queue.h"
#include "tests/device/timeline/drives.h"
#include "windows/read_channel.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace kestro::test {

namespace {

using sim::Micros;
using windows_hid::PortResult;
using windows_hid::PortStatus;

// The driver's side of the reads, on the simulated driver's queue.
class DriverPort final : public windows_hid::ReadPort {
public:
    DriverPort(const std::vector<sim::SentReport>& sent, std::uint32_t capacity)
        : sent_(sent), queue_(QueueDrops::Oldest, capacity) {}

    PortResult start(std::uint8_t* slot, std::uint32_t size) override {
        slot_ = slot;
        size_ = size;
        return hand(queue_.startRead());
    }
    PortResult poll() override { return hand(queue_.finishRead()); }
    PortResult wait() override { return poll(); }
    void interrupt() override {}
    void cancelAndWait() override {}

    void arrive(std::size_t k) { queue_.arrive(k); }
    // The reports the channel took, in order.
    std::vector<std::size_t> handed;

private:
    PortResult hand(std::optional<std::size_t> k) {
        if (!k)
            return {PortStatus::Pending, 0};
        handed.push_back(*k);
        const auto bytes = sim::reportBytes(sent_[*k].buttons);
        std::memcpy(slot_, bytes.data(), std::min<std::size_t>(size_, bytes.size()));
        return {PortStatus::Completed, kSlot};
    }

    const std::vector<sim::SentReport>& sent_;
    sim::ReportQueue queue_;
    std::uint8_t* slot_ = nullptr;
    std::uint32_t size_ = 0;
};

Plugged playSpell(const sim::PluggedSpell& spell, int periodMs, std::uint32_t driverQueue) {
    Plugged out;
    out.periodMs = periodMs;
    out.origin = spell.from;
    out.sent = spell.sent;
    DriverPort ring(out.sent, driverQueue);
    windows_hid::ReadChannel channel(ring, kSlot, false, driverQueue, simulatedNow);
    const auto afterStalls = [&](Micros at) {
        for (const sim::TimelineSpan& s : spell.stalls)
            if (s.holds(at))
                at = s.to;
        return at;
    };
    const auto readAll = [&](Micros now) {
        setSimulatedNow(now);
        std::uint8_t buffer[kReadRequestLength];
        std::vector<ReportTime> arrivals;
        for (ReadResult read{ReadOutcome::Reports}; read.outcome == ReadOutcome::Reports;) {
            read = channel.read(buffer, sizeof buffer, &arrivals);
            out.take(read, buffer, arrivals, simulatedAt(0));
        }
        out.takenAt.resize(ring.handed.size(), now);
    };
    for (std::size_t k = 0; k < out.sent.size(); ++k) {
        ring.arrive(k);
        const Micros wake = afterStalls(out.sent[k].at + kWake);
        // The thread runs before the next report, unless a stall holds it.
        if (k + 1 == out.sent.size() || wake < out.sent[k + 1].at)
            readAll(wake);
    }
    readAll(spell.to - spell.from);
    out.kept = ring.handed;
    return out;
}

} // namespace

std::vector<Plugged> playOnWindows(const sim::BoardTimeline& timeline, std::uint32_t driverQueue) {
    std::vector<Plugged> seen;
    for (const sim::PluggedSpell& spell : timeline.plugged())
        seen.push_back(playSpell(spell, timeline.periodMs, driverQueue));
    return seen;
}

} // namespace kestro::test
