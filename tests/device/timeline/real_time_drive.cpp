// The Linux input channel with its own drain thread, in real time: a board
// thread writes each report into a pipe when the timeline sends it, keeping
// the kernel's 63 and dropping the newest, while a poll tick reads every
// 50 ms. The board's unplugged spells are skipped rather than waited out.
#include "linux/input_channel.h"
#include "tests/device/timeline/drives.h"

#include <atomic>
#include <fcntl.h>
#include <iterator>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace kestro::test {

namespace {

using sim::Micros;
// Reports after a pause shorter than a held spell may wait for its end.
constexpr Micros kHeldSpell = 60'000;
// A board thread this late has fallen behind its timeline.
constexpr Micros kBehind = 10'000;

Plugged playSpell(const sim::PluggedSpell& spell, int periodMs) {
    Plugged out;
    out.periodMs = periodMs;
    out.origin = spell.from;
    out.sent = spell.sent;
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        return out;
    {
        linux_hid::InputChannel channel(ends[0], kSlot, true, true);
        const ReportTime zero = ReportClock::now() + std::chrono::milliseconds(5);
        std::atomic<bool> sent{false};
        std::thread board([&] {
            for (std::size_t k = 0; k < out.sent.size(); ++k) {
                std::this_thread::sleep_until(zero + std::chrono::microseconds(out.sent[k].at));
                int queued = 0;
                ::ioctl(ends[1], FIONREAD, &queued);
                const auto bytes = sim::reportBytes(out.sent[k].buttons);
                // Truth is when the board wrote it, however late it woke.
                const Micros due = out.sent[k].at;
                out.sent[k].at =
                    std::chrono::duration_cast<std::chrono::microseconds>(ReportClock::now() - zero)
                        .count();
                out.behind = out.behind || out.sent[k].at - due > kBehind;
                if (static_cast<std::uint64_t>(queued) / kSlot < linux_hid::kKernelQueueReports &&
                    ::write(ends[1], bytes.data(), bytes.size()) == std::ssize(bytes))
                    out.kept.push_back(k);
            }
            sent = true;
        });
        std::uint8_t buffer[kReadRequestLength];
        std::vector<ReportTime> arrivals;
        for (bool last = false; !last;) {
            last = sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (ReadResult read{ReadOutcome::Reports}; read.outcome == ReadOutcome::Reports;) {
                read = channel.read(buffer, sizeof buffer, &arrivals);
                out.take(read, buffer, arrivals, zero);
            }
        }
        board.join();
    }
    ::close(ends[0]);
    ::close(ends[1]);
    for (std::size_t i = 0; i < out.kept.size(); ++i) {
        const std::size_t k = out.kept[i];
        const Micros silence = k > 0 ? out.sent[k].at - out.sent[k - 1].at : kHeldSpell + 1;
        const bool mayWait =
            periodMs > 0 && silence > periodMs * 1000 + 500 && silence <= kHeldSpell;
        out.takenAt.push_back(out.sent[k].at + (mayWait ? kHeldSpell : 0));
    }
    return out;
}

} // namespace

std::vector<Plugged> playInRealTime(const sim::BoardTimeline& timeline) {
    std::vector<Plugged> seen;
    for (const sim::PluggedSpell& spell : timeline.plugged())
        seen.push_back(playSpell(spell, timeline.periodMs));
    return seen;
}

} // namespace kestro::test
