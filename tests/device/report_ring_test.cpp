// The ring a read handle drains into: whatever came and however it wrapped,
// reads take the reports oldest first with their times, and what made room
// for newer ones is counted as lost.
#include "report_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestro {
namespace {

// Report n fills its slot with n and arrived n ms after the epoch.
ReportTime at(int n) {
    return ReportTime(std::chrono::milliseconds(n));
}

// Fills every byte of each slot with n and commits it stamped at n ms, so any byte read back names
// both its report and its time.
void push(ReportRing& ring, int count, int first = 1) {
    for (int n = first; n < first + count; ++n) {
        std::uint8_t* slot = ring.nextSlot();
        for (std::uint32_t i = 0; i < ring.slot(); ++i)
            slot[i] = static_cast<std::uint8_t>(n);
        ring.commit(at(n));
    }
}

// The ring has a capacity of 4 slots of 3 bytes. Pushing 6 overwrites reports 1 and 2, so 2 are
// lost, and 9 bytes take 3, 4 and 5, leaving 6; 103 pushes lose 99. An 8-byte offer takes only two
// whole slots.
TEST(ReportRing, ReadsTakeTheOldestWholeReportsThatFitAndCountWhatWasLost) {
    struct Row {
        const char* what;
        std::uint32_t capacity;
        int pushed;
        std::uint32_t length;           // bytes offered, slots of 3
        std::vector<int> first, second; // two reads in turn
        std::uint32_t lost;
    };
    const Row rows[] = {
        {"nothing pushed", 4, 0, 12, {}, {}, 0},
        {"all fit", 4, 3, 12, {1, 2, 3}, {}, 0},
        {"room for two", 4, 3, 6, {1, 2}, {3}, 0},
        {"part of a slot is no room", 4, 3, 8, {1, 2}, {3}, 0},
        {"less than a slot", 4, 3, 2, {}, {}, 0},
        {"full ring", 4, 4, 12, {1, 2, 3, 4}, {}, 0},
        {"wrapped once, room for three", 4, 6, 9, {3, 4, 5}, {6}, 2},
        {"wrapped many times", 4, 103, 6, {100, 101}, {102, 103}, 99},
        {"one slot", 1, 5, 30, {5}, {}, 4},
    };
    for (const Row& row : rows) {
        ReportRing ring(3, row.capacity);
        push(ring, row.pushed);
        // The lost count is handed over once, so the second call gives 0.
        EXPECT_EQ(ring.takeLost().first, row.lost) << row.what;
        EXPECT_EQ(ring.takeLost().first, 0u) << row.what;
        for (const std::vector<int>* expected : {&row.first, &row.second}) {
            // One byte past the offered length keeps 0xEE, which shows a read writes no further
            // than it is allowed.
            std::vector<std::uint8_t> buffer(row.length + 1, 0xEE);
            // The stale at(999) must be gone, because the read leaves exactly one time per report
            // taken.
            std::vector<ReportTime> times{at(999)};
            const std::uint32_t taken = ring.takeOldest(buffer.data(), row.length, &times);
            ASSERT_EQ(taken, expected->size() * 3) << row.what;
            std::vector<std::uint8_t> wanted;
            std::vector<ReportTime> wantedTimes;
            for (int n : *expected) {
                wanted.insert(wanted.end(), 3, static_cast<std::uint8_t>(n));
                wantedTimes.push_back(at(n));
            }
            wanted.resize(buffer.size(), 0xEE);
            EXPECT_EQ(buffer, wanted) << row.what;
            EXPECT_EQ(times, wantedTimes) << row.what;
        }
    }
}

// lostBeforeNewest places 5 lost reports ahead of the newest `newer` reports in the ring. With 3
// waiting and newer 2, they fall between reports 1 and 2; with newer 9, they fall before all
// three.
TEST(ReportRing, ALossKeepsItsPlaceAmongTheReports) {
    // Reads until none is left, each "lost-before [reports] lost-after".
    struct Row {
        const char* what;
        std::uint32_t capacity;
        int pushed, newer, later; // 5 lost before the newer of pushed
        const char* reads;
    };
    const Row rows[] = {
        {"the kernel's queue: after those it kept", 8, 3, 0, 2, "[1 2 3] 5, [4 5], []"},
        {"the driver's ring: before the run", 8, 3, 2, 0, "[1] 5, [2 3], []"},
        {"before more than wait", 8, 3, 9, 0, "5 [1 2 3], []"},
        {"the ring's own loss first", 4, 6, 0, 1, "3 [4 5 6], 5 [7], []"},
    };
    for (const Row& row : rows) {
        ReportRing ring(3, row.capacity);
        push(ring, row.pushed);
        // With capacity 4 and 6 pushed, the ring has already lost 2 reports. Pushing 7 later
        // overwrites 3, so that loss reads as 3 ahead of report 4, and the placed 5 reads ahead of
        // report 7.
        ring.lostBeforeNewest(static_cast<std::uint32_t>(row.newer), 5, LossCount::Estimated);
        push(ring, row.later, row.pushed + 1);
        std::string reads;
        // A 30-byte buffer fits ten reports, so any read that stops early stops at a loss. The
        // loop ends on the first read that gives no reports.
        for (ReadResult read{ReadOutcome::Reports}; read.outcome == ReadOutcome::Reports;) {
            std::uint8_t buffer[30];
            read = ring.read(buffer, 30, nullptr, false);
            const std::string lost = read.lost > 0 ? std::to_string(read.lost) : "";
            const bool after = read.lostSide == LossSide::AfterReports;
            // The count is written after the brackets when the read says the loss follows its
            // reports, and before them otherwise.
            reads += std::string(reads.empty() ? "" : ", ") +
                     (after || lost.empty() ? "" : lost + " ") + "[";
            for (std::uint32_t at = 0; at < read.count; at += 3)
                reads += (at > 0 ? " " : "") + std::to_string(buffer[at]);
            reads += "]" + (after && !lost.empty() ? " " + lost : "");
        }
        EXPECT_EQ(reads, row.reads) << row.what;
    }
}

} // namespace
} // namespace kestro
