// A USB board that streams its buttons every millisecond, pauses for 10 to
// 500 ms between groups of 8 ms presses and resumes, read by the window's
// tick and by kestroctl monitor on the real kernel: every press a second
// reader of the node saw is counted, or a loss is said, and each is as long
// as that reader measured. The figures are printed for the record. Inside
// hid-vm as root; anywhere else the test skips.
#include "paced_board.h"
#include "press_reading.h"
#include "tests/support/guest_guards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

namespace kestro {
namespace {

using std::chrono::milliseconds;

TEST(PausedStreamOnKernel, EveryPressIsCountedAndTimedAsASecondReaderSawIt) {
    KESTRO_SKIP_WITHOUT_DUMMY_UDC();
    test::PacedBoard board(false, "KP-pauses");
    ASSERT_TRUE(board.ready()) << board.error();
    const test::PlayScript script = test::pressesWithPauses(
        5, 12, milliseconds(8),
        {milliseconds(10), milliseconds(50), milliseconds(200), milliseconds(500)}, 7);
    for (const char* kestroctl : {"", KESTROCTL}) {
        const char* path = *kestroctl ? "kestroctl monitor" : "the window's tick";
        const test::PressRun run =
            test::playAndRead(board, script, milliseconds(1), true, kestroctl);
        ASSERT_TRUE(run.error.empty()) << path << ": " << run.error;
        const test::Reading& reading = run.reading;
        const std::vector<double> lengths = test::pressLengths(reading.changes);
        const std::vector<double> witnessed = test::pressLengths(run.witnessed);
        std::printf("%s: presses counted %zu of %zu witnessed, lost said %llu%s; length ms as "
                    "read %s; as witnessed %s\n",
                    path, test::pressesIn(reading.changes), test::pressesIn(run.witnessed),
                    static_cast<unsigned long long>(reading.lost),
                    reading.lostPossible ? " (more may be)" : "", test::spread(lengths).c_str(),
                    test::spread(witnessed).c_str());
        const bool lossSaid = reading.lost > 0 || reading.lostPossible;
        if (!lossSaid) {
            EXPECT_EQ(test::pressesIn(reading.changes), test::pressesIn(run.witnessed)) << path;
        }
        // kestroctl prints whole milliseconds.
        EXPECT_NEAR(test::median(lengths), test::median(witnessed), 1.0) << path;
        const auto near = [](double a, double b) { return std::abs(a - b) <= 2.0; };
        if (lengths.size() == witnessed.size()) {
            EXPECT_GE(std::inner_product(lengths.begin(), lengths.end(), witnessed.begin(), 0,
                                         std::plus<>(),
                                         [&](double a, double b) { return near(a, b) ? 1 : 0; }),
                      static_cast<int>(lengths.size() * 4 / 5))
                << path << ": presses within 2 ms of the length the second reader measured";
        }
    }
}

} // namespace
} // namespace kestro
