// When the drain thread must look at a node next. The kernel keeps at most
// 63 reports per open hidraw node and drops the newest beyond them without a
// word; how the reports came, and what was dropped, the stream pace tells
// (stream_pace.h).
//
// A board is watched: the drain thread wakes at each report and takes it as
// it arrives, well within 2 ms, however fast a switch bounces or an encoder
// turns, and whether the board reports on change or streams.
//
// A board that streams more than 100 reports a second and has not changed a
// button for a second would wake the thread for nothing at every report. It
// is held instead: after each look, the thread's or a read's, the thread
// leaves the node alone for a spell of 56 of its reports (4 to 56 ms), then
// looks; while the poll tick's reads keep up, the thread sleeps. Held reports are
// spread since the last one; the first change makes the board watched
// again, so that a press is timed as it happens. A look that finds fewer
// reports than the period promises saw the stream pause or slow, and so does
// one that finds nothing once a report was due: the board is watched again,
// and whatever comes after the pause is timed as it arrives. The thread
// never goes back to watching the node without such a look. Only when a
// stream paused and resumed within one held spell are the reports after the
// pause timed early, by at most the pause (at most 56 ms), and only while no
// button changed for a second.
#pragma once

#include "stream_pace.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace kestro::linux_hid {

// Reports the kernel queues per open hidraw node.
inline constexpr std::uint64_t kKernelQueueReports = 63;

class DrainPace {
public:
    using Clock = StreamPace::Clock;

    struct Outcome : StreamPace::Outcome {
        // How long the node is left alone before it is watched again;
        // nothing: it is watched at once.
        std::optional<std::chrono::milliseconds> hold;
    };

    // A look, also one that found nothing: at, reports, unchanged and
    // queueFull as the thread saw them.
    Outcome afterLook(StreamPace::Look look);
    // The node is watched whatever the last look asked (the thread could not
    // leave it alone): the next reports are taken as they arrive.
    void watch() { held_ = false; }

    bool held() const { return held_; }

private:
    std::chrono::milliseconds holdFor() const;

    StreamPace stream_{QueueDrops::Newest, kKernelQueueReports};
    bool held_ = false;
};

} // namespace kestro::linux_hid
