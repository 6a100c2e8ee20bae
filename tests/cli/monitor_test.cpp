// kestroctl monitor: the buttons held at the start and each change after,
// every report tallied at its own time, one contact's trace, and the end when
// the board goes. It only reads.
#include "cli_fixture.h"

#include <nlohmann/json.hpp>

namespace kestro {
namespace {

using test::CliTest;

// Each row runs the same watch on a freshly plugged board, once as text and once with --json; the
// expected times put the first queued report at 0.000, poll 1's reports at 0.050 and poll 2's at
// 0.100.
TEST_F(CliTest, MonitorPrintsTheHeldButtonsThenEachChange) {
    struct Row {
        bool json;
        const char* out;
    };
    const Row rows[] = {
        {false, "   0.000 held: B3\n"
                "   0.050 B17 pressed\n"
                "   0.050 B17 released\n"
                "   0.100 B3 released\n"
                "   0.100 B128 pressed\n"},
        {true, "{\"type\":\"held\",\"time\":0.0,\"held\":[3]}\n"
               "{\"type\":\"button\",\"time\":0.05,\"button\":17,\"state\":\"pressed\"}\n"
               "{\"type\":\"button\",\"time\":0.05,\"button\":17,\"state\":\"released\"}\n"
               "{\"type\":\"button\",\"time\":0.1,\"button\":3,\"state\":\"released\"}\n"
               "{\"type\":\"button\",\"time\":0.1,\"button\":128,\"state\":\"pressed\"}\n"},
    };
    for (const Row& row : rows) {
        const auto id = plug();
        // Byte 0 set to 0x04 is bit 2, which the output reads as B3; queued before the watch
        // starts, this report is what the held line reports.
        platform.queueInputReport(id, sim::buttonReport({0x04}));
        // A press and its release between two reads both show.
        onPoll = [&](int poll) {
            if (poll == 1) {
                // 0x01 in the third byte is bit 0 of byte 2, so button 2 × 8 + 1 = 17; B3 stays
                // set in both reports, so only B17 changes.
                platform.queueInputReport(id, sim::buttonReport({0x04, 0, 0x01}));
                platform.queueInputReport(id, sim::buttonReport({0x04}));
            } else if (poll == 2) {
                sim::Board& board = platform.board(id);
                // The report goes straight onto the board's queue so its bytes can be edited after
                // it is built; its zero buttons release B3, and the expected output reads the top
                // bit at index 16 as B128, which is 8 × 15 + 8 with button bytes counted from
                // index 1.
                board.inputReports.push_back({sim::buttonReport({}), platform.now()});
                board.inputReports.back().bytes[16] = 0x80;
            }
        };
        // Caps the watch at three polls, so it ends with status 0 once poll 2's reports have
        // printed.
        polls = 3;
        std::vector<std::string> args = {"monitor"};
        if (row.json)
            args.push_back("--json");
        const auto watched = run(args);
        EXPECT_EQ(watched.status, 0);
        EXPECT_EQ(watched.out, row.out);
        EXPECT_EQ(watched.err, "Watching K0001; press Ctrl-C to stop.\n");
        // The monitor only reads, so no report may have gone to the board.
        EXPECT_TRUE(received(id).empty());
        // Unplugging before the next row keeps a single board attached, so the next plug() is
        // again the only board and the banner again names K0001.
        platform.unplug(id);
    }
}

// The declared input report length and the queued report are both 1200 bytes; a single poll must
// still read it and show B3 held.
TEST_F(CliTest, MonitorReadsABoardWhoseReportsOutgrowTheWindowsRead) {
    sim::Board board = sim::saneBoard();
    board.caps.InputReportByteLength = 1200;
    platform.queueInputReport(plug(board), sim::buttonReport({0x04}, 1200));
    polls = 1;
    EXPECT_EQ(run({"monitor"}).out, "   0.000 held: B3\n");
}

// Encoder 1 pulses B1, B3 bounces (3 ms, up 2 ms, held 40 ms), B5 is
// pressed for 8 ms between two polls; --seconds ends the watch.
TEST_F(CliTest, MonitorSummaryTalliesEveryReportAtItsOwnTime) {
    // The verdict's numbers: a frame at 60 frames a second lasts 1000 / 60 = 16.7 ms, and 24 ms is
    // the first pulse width above it in the board's steps of 8 ms.
    struct Row {
        bool json;
        const char* out; // in standard output
    };
    // The text row holds the whole output; each --json row is only a fragment, searched for
    // anywhere in the output.
    const Row rows[] = {
        {false,
         "   0.000 held: none\n"
         "   0.010 B1 pressed\n"
         "   0.018 B1 released\n"
         "   0.040 B3 pressed\n"
         "   0.043 B3 released\n"
         "   0.045 B3 pressed\n"
         "   0.085 B3 released\n"
         "   0.100 B5 pressed\n"
         "   0.108 B5 released\n"
         "Summary of 0.150 s: 3 of 128 buttons tried, 4 presses, 1 bounce, 9 reports, 0 lost\n"
         "Encoder 1 pulses for as little as 8.0 ms, less than one frame of a game at 60 frames a "
         "second (16.7 ms): a game may miss its steps. A pulse width of 24 ms would do.\n"
         "One button bounced: B3. A press within 10 ms of the same button's release, or one "
         "shorter than 5 ms, is a bounce. A worn or dirty contact?\n"
         "button  presses  shortest  longest  bounces\n"
         "B1      1        8.0 ms    8.0 ms   encoder\n"
         "B3      2        3.0 ms    40.0 ms  1\n"
         "B5      1        8.0 ms    8.0 ms   0\n"
         "encoder   mode  steps       against\n"
         "encoder1  1:1   B1 1  B2 0  0\n"
         "not tried: B2 B4 B6-B128\n"},
        {true, "\n{\"type\":\"summary\",\"time\":0.15,\"reports\":9,\"lost\":0,\"lostCount\":"
               "\"exact\",\"tried\":3,"
               "\"presses\":4,\"bounces\":1,\"verdicts\":[{\"kind\":\"too_short\",\"buttons\":"
               "[1,2],\"encoders\":[1],\"text\":\"Encoder 1 pulses"},
        {true, "\"buttons\":[{\"button\":1,\"tried\":true,\"presses\":1,\"shortest_ms\":8.0,"
               "\"longest_ms\":8.0,\"length_unknown\":null,\"bounces\":0,\"encoder\":1},"},
        {true, "{\"encoder\":2,\"buttons\":[3,4],\"mode\":\"off\",\"steps\":null,"
               "\"against\":null}"},
    };
    // Address 30 + 2n holds encoder n's mode, as encoder5 sits at 40 (0x28); switching encoders 2
    // to 16 off leaves encoder 1 on, so B1's pulses are judged as an encoder's and its bounces
    // column reads encoder.
    sim::Board board = sim::saneBoard();
    for (int n = 2; n <= 16; ++n)
        board.firmware.settings[static_cast<std::size_t>(30 + 2 * n)] = 0x00; // off
    for (const Row& row : rows) {
        const auto id = plug(board);
        // Times in ms with byte 0: B1 (0x01) is up from 10 to 18, an 8 ms pulse; B3 (0x04) is up
        // 40 to 43, down 43 to 45, up 45 to 85. These seven reports and the two that poll 2 adds
        // make the summary's 9 reports, and B1, B3 and B5 its 3 buttons tried.
        const std::pair<int, std::uint8_t> reports[] = {
            {0, 0x00}, {10, 0x01}, {18, 0x00}, {40, 0x04}, {43, 0x00}, {45, 0x04}, {85, 0x00}};
        for (const auto& [ms, byte0] : reports)
            platform.queueInputReport(id, sim::buttonReport({byte0}),
                                      now + std::chrono::milliseconds(ms));
        onPoll = [&](int poll) {
            if (poll == 2) {
                // 0x10 is bit 4, B5; the expected output places this press at 0.100 and its
                // release at 0.108, so both edges of an 8 ms press are queued within one poll.
                platform.queueInputReport(id, sim::buttonReport({0x10}));
                platform.queueInputReport(id, sim::buttonReport({0x00}),
                                          now + std::chrono::milliseconds(8));
            }
        };
        // A poll count far beyond what 0.15 s needs, so that --seconds ends the watch and the
        // summary covers 0.150 s.
        polls = 100;
        std::vector<std::string> args = {"monitor", "--summary", "--seconds", "0.15"};
        if (row.json)
            args.push_back("--json");
        const auto watched = run(args);
        EXPECT_EQ(watched.status, 0);
        EXPECT_EQ(watched.err, "Watching K0001 for 0.15 s; press Ctrl-C to stop sooner.\n");
        EXPECT_NE(watched.out.find(row.out), std::string::npos) << watched.out;
        platform.unplug(id);
    }
}

// B3 bounces as above while B1 changes too: only B3's edges print, each with
// how long the level before it lasted, and its trace at the end.
TEST_F(CliTest, MonitorTracePrintsOneContactsEdgesAndItsTrace) {
    sim::Board board = sim::saneBoard();
    // With all sixteen encoders off, B1 is an ordinary button whose edges the trace of B3 must
    // leave out.
    for (int n = 1; n <= 16; ++n)
        board.firmware.settings[static_cast<std::size_t>(30 + 2 * n)] = 0x00; // off
    const auto id = plug(board);
    // 0x05 holds B1 and B3 together: B1 stays pressed from 10 to 85 ms while B3 goes up at 40,
    // down at 43, up at 45 and down at 85.
    const std::pair<int, std::uint8_t> reports[] = {{0, 0x00},  {10, 0x01}, {40, 0x05},
                                                    {43, 0x01}, {45, 0x05}, {85, 0x00}};
    for (const auto& [ms, byte0] : reports)
        platform.queueInputReport(id, sim::buttonReport({byte0}),
                                  now + std::chrono::milliseconds(ms));
    polls = 100;
    // The contact is named in lower case as b3; the end line marks the 3.0 ms press (under 5 ms)
    // and the 2.0 ms release (within 10 ms of the next press) as bounces, the rule the summary
    // test prints.
    EXPECT_EQ(run({"monitor", "--trace", "b3", "--seconds", "0.15"}).out,
              "   0.000 held: none\n"
              "   0.040 B3 pressed\n"
              "   0.043 B3 released after pressed 3.0 ms\n"
              "   0.045 B3 pressed after released 2.0 ms\n"
              "   0.085 B3 released after pressed 40.0 ms\n"
              "B3: pressed 3.0 ms (bounce), released 2.0 ms (bounce), pressed 40 ms, released\n");
}

TEST_F(CliTest, MonitorEndsWhenTheBoardIsLost) {
    const auto id = plug();
    // The board goes at the first poll, before any report was queued, so nothing reaches standard
    // output and the watch ends with status 9 well before its five polls.
    onPoll = [&](int) { platform.unplug(id); };
    polls = 5;
    const auto watched = run({"monitor"});
    EXPECT_EQ(watched.status, 9);
    EXPECT_EQ(watched.out, "");
    EXPECT_NE(watched.err.find("kestroctl: monitor: the board was lost\n"), std::string::npos);
}

} // namespace
} // namespace kestro
