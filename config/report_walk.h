// The reports of one read taken one by one, oldest first, each with the time
// it arrived, and what was lost among them: what the poll tick and kestroctl
// monitor both walk.
#pragma once

#include "hid_platform.h"
#include "input_report.h"

#include <cstdint>
#include <vector>

namespace kestro {

// take(buttons, arrived) for each whole report of the count bytes read,
// reports being slot bytes long. A backend that gave fewer times than
// reports has the read's own time, readAt, stand in for the missing ones.
template <class Take>
void forEachReport(const std::uint8_t* buffer, std::uint32_t count, std::uint32_t slot,
                   const std::vector<ReportTime>& arrivals, ReportTime readAt, Take&& take) {
    if (slot == 0)
        return;
    std::size_t index = 0;
    for (std::uint32_t at = 0; count - at >= slot; at += slot, ++index) {
        if (const auto buttons = newestButtonBytes(buffer + at, slot, slot))
            take(*buttons, index < arrivals.size() ? arrivals[index] : readAt);
    }
}

// One read as it happened: lose(lost, how, near) where the reports it says
// were lost lie, before or after take() for each of its reports; near is
// the arrival of the report next to them, or readAt.
template <class Take, class Lose>
void walkRead(const ReadResult& read, const std::uint8_t* buffer, std::uint32_t count,
              std::uint32_t slot, const std::vector<ReportTime>& arrivals, ReportTime readAt,
              Take&& take, Lose&& lose) {
    const bool lost = read.lost > 0 || read.lostHow != LossCount::Exact;
    const bool after = read.lostSide == LossSide::AfterReports;
    if (lost && !after)
        lose(read.lost, read.lostHow, arrivals.empty() ? readAt : arrivals.front());
    if (read.outcome == ReadOutcome::Reports)
        forEachReport(buffer, count, slot, arrivals, readAt, take);
    if (lost && after)
        lose(read.lost, read.lostHow, arrivals.empty() ? readAt : arrivals.back());
}

} // namespace kestro
