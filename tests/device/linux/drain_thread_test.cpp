// The drain thread and the reads share the node and the ring: a stream
// through a pipe that runs, pauses and resumes while the reads come at a
// poll's pace arrives whole and in order. Under ThreadSanitizer (the tsan
// preset) a race between the two shows here.
#include "linux/input_channel.h"

#include "tests/support/waiting.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <numeric>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kestro::linux_hid {
namespace {

TEST(InputChannel, TheDrainThreadAndTheReadsTakeAStreamThatPausesWhole) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    std::vector<std::uint8_t> sent(250), got;
    std::iota(sent.begin(), sent.end(), 0);
    {
        InputChannel channel(ends[0], 17, true, true);
        std::thread board([&] {
            for (const std::uint8_t n : sent) {
                const std::uint8_t report[17] = {0, n};
                EXPECT_EQ(::write(ends[1], report, 17), 17);
                const int pauseMs = n == 80 ? 60 : n == 160 ? 200 : 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            }
        });
        std::uint8_t buffer[32 * 17];
        const auto poll = [&] {
            const ReadResult read = channel.read(buffer, sizeof buffer, nullptr);
            for (std::uint32_t at = 0; at < read.count; at += 17)
                got.push_back(buffer[at + 1]);
            return got.size() >= sent.size();
        };
        EXPECT_TRUE(test::waitUntil(poll, std::chrono::seconds(10), std::chrono::milliseconds(20)));
        board.join();
    }
    EXPECT_EQ(got, sent);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
} // namespace kestro::linux_hid
