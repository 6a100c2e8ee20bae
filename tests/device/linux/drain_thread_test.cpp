// The drain thread and the reads share the node and the ring: a stream
// through a pipe that runs, pauses and resumes while the reads come at a
// poll's pace arrives whole and in order, and a stream that repeats itself,
// which the thread holds, pauses and resumes with a press that is timed as
// it arrived. Under ThreadSanitizer (the tsan preset) a race between the
// thread, its hold and the reads shows here.
#include "linux/input_channel.h"

#include "tests/support/waiting.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kestro::linux_hid {
namespace {

struct Sent {
    std::uint8_t byte;
    int pauseMs = 1; // before the next report
    // The board's thread reads right after sending it, as a tick might.
    bool tick = false;
};

struct Got {
    std::vector<std::uint8_t> bytes;
    std::vector<ReportTime> arrivals;
    // When the board wrote the first report of byte `pressed`.
    ReportTime pressWritten{};
};

Got playThroughChannel(const std::vector<Sent>& sent, std::uint8_t pressed = 0) {
    int ends[2];
    EXPECT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    Got got;
    {
        InputChannel channel(ends[0], 17, true, true);
        std::mutex reading;
        const auto poll = [&] {
            std::lock_guard lock(reading);
            std::uint8_t buffer[32 * 17];
            std::vector<ReportTime> arrivals;
            const ReadResult read = channel.read(buffer, sizeof buffer, &arrivals);
            for (std::uint32_t at = 0; at < read.count; at += 17)
                got.bytes.push_back(buffer[at + 1]);
            got.arrivals.insert(got.arrivals.end(), arrivals.begin(), arrivals.end());
            return got.bytes.size() >= sent.size();
        };
        std::thread board([&] {
            for (const Sent& report : sent) {
                const std::uint8_t bytes[17] = {0, report.byte};
                if (report.byte == pressed && got.pressWritten == ReportTime{})
                    got.pressWritten = ReportClock::now();
                EXPECT_EQ(::write(ends[1], bytes, 17), 17);
                if (report.tick)
                    poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(report.pauseMs));
            }
        });
        EXPECT_TRUE(test::waitUntil(poll, std::chrono::seconds(10), std::chrono::milliseconds(20)));
        board.join();
    }
    ::close(ends[0]);
    ::close(ends[1]);
    return got;
}

std::vector<std::uint8_t> bytesOf(const std::vector<Sent>& sent) {
    std::vector<std::uint8_t> bytes;
    for (const Sent& report : sent)
        bytes.push_back(report.byte);
    return bytes;
}

TEST(InputChannel, TheDrainThreadAndTheReadsTakeAStreamThatPausesWhole) {
    std::vector<Sent> sent(250);
    for (std::size_t n = 0; n < sent.size(); ++n)
        sent[n] = {static_cast<std::uint8_t>(n), n == 80 ? 60 : n == 160 ? 200 : 1};
    EXPECT_EQ(playThroughChannel(sent).bytes, bytesOf(sent));
}

TEST(InputChannel, APressThatEndsAHeldStreamsPauseIsTimedAsItArrived) {
    // Calm for over a second, so that the thread holds the stream; then a
    // pause, and the stream resumes with a button down. A look right after
    // the last report before the pause leaves no look to see the stream
    // fall short: only looks that find nothing tell of the pause.
    std::vector<Sent> sent(1300, Sent{0});
    sent.back() = {0, 300, true};
    sent.insert(sent.end(), 20, Sent{1});
    sent.insert(sent.end(), 20, Sent{0});
    const Got got = playThroughChannel(sent, 1);
    ASSERT_EQ(got.bytes, bytesOf(sent));
    ASSERT_EQ(got.arrivals.size(), sent.size());
    EXPECT_GE(got.arrivals[1300], got.pressWritten)
        << "stamped "
        << std::chrono::duration<double, std::milli>(got.pressWritten - got.arrivals[1300]).count()
        << " ms before it was sent";
}

} // namespace
} // namespace kestro::linux_hid
