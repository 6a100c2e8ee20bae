// The Linux input channel on a simulated clock. The kernel's queue is a
// pipe that this side fills as reports arrive, keeping 63 and dropping the
// newest, and empties only into a look: the thread's, played as the drain
// thread waits (at a report while it watches the node, at the end of a held
// spell, after a stall), or a poll tick's read every 50 ms.
#include "linux/input_channel.h"
#include "sim/report_queue.h"
#include "tests/device/timeline/drives.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kestro::test {

namespace {

using sim::Micros;
constexpr Micros kTick = 50'000;
// A report waits for the thread at most a held spell, and its wake.
constexpr Micros kLongestWait = 57'000;
constexpr Micros kNever = INT64_MAX / 4;

Micros micros(ReportTime at) {
    return std::chrono::duration_cast<std::chrono::microseconds>(at - simulatedAt(0)).count();
}

class LinuxPlay {
public:
    LinuxPlay(const sim::PluggedSpell& spell, int periodMs) : spell_(spell) {
        if (::pipe2(ends_, O_NONBLOCK | O_CLOEXEC) != 0)
            ends_[0] = ends_[1] = -1;
        channel_.emplace(ends_[0], kSlot, true, false, simulatedNow);
        out_.periodMs = periodMs;
        out_.origin = spell.from;
        out_.sent = spell.sent;
    }
    ~LinuxPlay() {
        channel_.reset();
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    LinuxPlay(const LinuxPlay&) = delete;
    LinuxPlay& operator=(const LinuxPlay&) = delete;

    Plugged play() {
        const Micros end = spell_.to - spell_.from + 2 * kTick;
        Micros tick = kTick;
        Micros lastWake = -1;
        int wakesNow = 0;
        for (std::size_t next = 0;;) {
            const Micros arrival = next < out_.sent.size() ? out_.sent[next].at : kNever;
            const Micros thread = threadWakes();
            tick = afterStalls(tick);
            const Micros t = std::min({arrival, thread, tick});
            if (t > end)
                break;
            now_ = t;
            setSimulatedNow(t);
            if (t == arrival) {
                queue_.arrive(next++);
            } else if (t == thread) {
                wakesNow = t == lastWake ? wakesNow + 1 : 0;
                lastWake = t;
                if (wakesNow > 2) {
                    std::snprintf(line_, sizeof line_, "%.3f s: the thread wakes for nothing",
                                  static_cast<double>(t) / 1e6);
                    out_.threadFaults.emplace_back(line_);
                    break;
                }
                checkWait();
                look([this] { channel_->lookAsThread(); });
            } else {
                tick += kTick;
                look([this] { readAll(); });
            }
        }
        // The board is gone: the last reads take what is left.
        look([this] { readAll(); });
        return out_;
    }

private:
    Micros afterStalls(Micros at) const {
        for (const sim::TimelineSpan& s : spell_.stalls)
            if (s.holds(at))
                at = s.to;
        return at;
    }

    // When the thread next looks: at the end of its held spell, or as a
    // report arrives while it watches the node.
    Micros threadWakes() {
        Micros at = kNever;
        if (const std::optional<ReportTime> held = channel_->heldUntil())
            at = std::max(micros(*held), now_);
        else if (!queue_.waiting().empty())
            at = std::max(out_.sent[queue_.waiting().front()].at + kWake, now_);
        return at == kNever ? at : afterStalls(at);
    }

    // A report that waited longer than a held spell while the thread ran
    // was waited on by nothing.
    void checkWait() {
        if (queue_.waiting().empty())
            return;
        const Micros since = out_.sent[queue_.waiting().front()].at;
        const bool stalled =
            std::any_of(spell_.stalls.begin(), spell_.stalls.end(),
                        [&](const sim::TimelineSpan& s) { return s.to > since && s.from <= now_; });
        if (!stalled && now_ - since > kLongestWait) {
            std::snprintf(line_, sizeof line_, "%.3f s: a report waited %.1f ms for the thread",
                          static_cast<double>(since) / 1e6,
                          static_cast<double>(now_ - since) / 1e3);
            out_.threadFaults.emplace_back(line_);
        }
    }

    template <class Look> void look(Look lookAtNode) {
        const std::deque<std::size_t>& waiting = queue_.waiting();
        for (; inPipe_ < waiting.size(); ++inPipe_) {
            const std::vector<std::uint8_t> bytes =
                sim::reportBytes(out_.sent[waiting[inPipe_]].buttons);
            if (::write(ends_[1], bytes.data(), bytes.size()) != std::ssize(bytes))
                return;
        }
        lookAtNode();
        int left = 0;
        ::ioctl(ends_[0], FIONREAD, &left);
        const std::size_t taken = waiting.size() - static_cast<std::size_t>(left) / kSlot;
        out_.kept.insert(out_.kept.end(), waiting.begin(),
                         waiting.begin() + static_cast<std::ptrdiff_t>(taken));
        out_.takenAt.resize(out_.kept.size(), now_);
        queue_.take(taken);
        inPipe_ -= taken;
    }

    void readAll() {
        std::uint8_t buffer[kReadRequestLength];
        std::vector<ReportTime> arrivals;
        for (;;) {
            const ReadResult read = channel_->read(buffer, sizeof buffer, &arrivals);
            out_.take(read, buffer, arrivals, simulatedAt(0));
            if (read.outcome != ReadOutcome::Reports)
                return;
        }
    }

    const sim::PluggedSpell& spell_;
    int ends_[2] = {-1, -1};
    std::optional<linux_hid::InputChannel> channel_;
    Plugged out_;
    // The kernel's queue; the first inPipe_ of its reports are in the pipe.
    sim::ReportQueue queue_{QueueDrops::Newest, linux_hid::kKernelQueueReports};
    std::size_t inPipe_ = 0;
    Micros now_ = 0;
    char line_[120] = {};
};

} // namespace

std::vector<Plugged> playOnLinux(const sim::BoardTimeline& timeline) {
    std::vector<Plugged> seen;
    for (const sim::PluggedSpell& spell : timeline.plugged())
        seen.push_back(LinuxPlay(spell, timeline.periodMs).play());
    return seen;
}

} // namespace kestro::test
