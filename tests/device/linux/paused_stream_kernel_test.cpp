// A USB board that streams its buttons every millisecond, is calm for over a
// second (so that the stream is held), pauses for 10 to 500 ms and resumes
// with a press, between groups of 8 ms presses; read by the window's tick and
// by kestroctl monitor on the real kernel: every press a second reader of the
// node saw is counted, or a loss is said, and each is as long as that reader
// measured. The figures are printed for the record. Inside hid-vm as root;
// anywhere else the test skips.
#include "paced_board.h"
#include "press_reading.h"
#include "tests/support/guest_guards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestro {
namespace {

using std::chrono::milliseconds;

// How far a press's length may lie from the witness's: both readers take each
// report as it arrives, within a millisecond, and kestroctl prints whole
// milliseconds. A press that ends a pause shorter than a held spell (56 ms)
// came while the stream was left alone, and its reports are spread over the
// spell as if the stream had not paused: it may be off by up to the pause.
double allowedMs(std::size_t press, int perGroup, const std::vector<milliseconds>& pauses) {
    constexpr double kReadersMs = 2.0;
    if (press == 0 || press % static_cast<std::size_t>(perGroup) != 0)
        return kReadersMs;
    const milliseconds pause =
        pauses[(press / static_cast<std::size_t>(perGroup) - 1) % pauses.size()];
    return pause < milliseconds(56) ? kReadersMs + static_cast<double>(pause.count()) : kReadersMs;
}

TEST(PausedStreamOnKernel, EveryPressIsCountedAndTimedAsASecondReaderSawIt) {
    KESTRO_SKIP_WITHOUT_DUMMY_UDC();
    test::PacedBoard board(false, "KP-pauses");
    ASSERT_TRUE(board.ready()) << board.error();
    constexpr int kPerGroup = 12;
    const std::vector<milliseconds> pauses = {milliseconds(10), milliseconds(50), milliseconds(200),
                                              milliseconds(500)};
    const test::PlayScript script =
        test::pressesWithPauses(5, kPerGroup, milliseconds(8), pauses, 7, milliseconds(1200));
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
        if (lengths.size() != witnessed.size())
            continue;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], witnessed[i], allowedMs(i, kPerGroup, pauses))
                << path << ": press " << i;
    }
}

} // namespace
} // namespace kestro
