#include "tests/device/timeline/drives.h"

namespace kestro::test {

namespace {
sim::Micros now = 0;
} // namespace

ReportTime simulatedAt(sim::Micros at) {
    // Well clear of the clock's zero, as a steady clock is.
    return ReportTime{} + std::chrono::hours(1) + std::chrono::microseconds(at);
}

ReportTime simulatedNow() {
    return simulatedAt(now);
}

void setSimulatedNow(sim::Micros at) {
    now = at;
}

} // namespace kestro::test
