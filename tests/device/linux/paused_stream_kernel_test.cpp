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

// How far a press's length may lie from the witness's. Both readers take
// each report as it arrives, and kestroctl prints whole milliseconds: 2 ms.
// But the program's thread is not real-time as the witness's is, and a busy
// guest delays it beyond that for some presses (up to 12 % on a loaded
// two-core host): 4 in 5 within 2 ms. None may lie further off than a held
// spell (56 ms), the most the program misplaces a report by design: a press
// that ends a pause shorter than that may be early by up to the pause.
constexpr double kReadersMs = 2.0;
constexpr double kHeldSpellMs = 56.0;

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
        std::size_t near = 0;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            EXPECT_NEAR(lengths[i], witnessed[i], kReadersMs + kHeldSpellMs)
                << path << ": press " << i;
            near += std::abs(lengths[i] - witnessed[i]) <= kReadersMs ? 1 : 0;
        }
        EXPECT_GE(near * 5, lengths.size() * 4)
            << path << ": presses within 2 ms of the length the second reader measured";
    }
}

} // namespace
} // namespace kestro
