/*
 * Applies one look of the stream pace to the report ring: the look's reports that the ring still
 * holds take the pace's arrival times, any loss the pace counted is placed among them, and a read
 * that brought several reports or found the queue full is logged.
 */
#include "paced_ring.h"

#include "hid_log.h"

#include <algorithm>
#include <string>

namespace kestro {

void keepLook(ReportRing& ring, const StreamPace::Look& look, const StreamPace::Outcome& outcome) {
    if (look.reports == 0)
        return;
    // Every report was kept at the time the read that took it returned; the
    // pace knows better when several came at once.
    const auto kept = std::min<std::uint64_t>(look.reports, ring.size());
    // back 0 is the ring's newest and takes the pace's last timing, index reports - 1; with 4
    // reports and 3 left in the ring, backs 0 to 2 take timings 3, 2 and 1, and timing 0 belongs
    // to a report already read.
    for (std::uint64_t back = 0; back < kept; ++back)
        ring.setArrival(static_cast<std::uint32_t>(back),
                        outcome.timing.at(look.reports - 1 - back, look.at));
    // A loss only possible or of unknown size is placed even when its count is 0.
    const bool lost = outcome.lost > 0 || outcome.lostHow != LossCount::Exact;
    // newer counts the look's reports that came after the loss: 5 reports with lostAfter 2 put the
    // loss before the newest 3; lostAfter at or above reports gives 0, after the newest.
    const auto newer = look.reports - std::min(outcome.lostAfter, look.reports);
    if (lost)
        ring.lostBeforeNewest(
            static_cast<std::uint32_t>(std::min<std::uint64_t>(newer, ring.size())), outcome.lost,
            outcome.lostHow);
    if (hidLogEnabled() && (look.reports > 1 || look.queueFull))
        hidLog("read: " + std::to_string(look.reports) + " reports at once" +
               (look.queueFull ? ", the queue full" : "") +
               (outcome.lost > 0 ? ", about " + std::to_string(outcome.lost) + " lost" : "") +
               (outcome.lostHow == LossCount::Possible ? ", some may be lost" : "") +
               (lost ? (newer > 0 ? " before the newest " + std::to_string(newer)
                                  : " after the newest")
                     : ""));
}

} // namespace kestro
