// What one look of the stream pace (stream_pace.h) leaves in the ring that
// keeps its reports, the same for every backend: each report the ring still
// holds is timed as the pace tells, and what the queue before the ring
// dropped takes its place among them, after the reports a queue that drops
// the newest kept, before those of one that drops the oldest.
#pragma once

#include "report_ring.h"
#include "stream_pace.h"

namespace kestro {

// The look's reports are the newest the ring holds; those a reader took
// already keep the time they had.
void keepLook(ReportRing& ring, const StreamPace::Look& look, const StreamPace::Outcome& outcome);

} // namespace kestro
