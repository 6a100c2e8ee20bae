// Each command's output, for people and for scripts, and the frames each one
// sends: nothing is written that the command line did not name.
#include "cli_fixture.h"

#include "config/config_session.h"
#include "config/permission_hint.h"

#include <nlohmann/json.hpp>

namespace kestro {
namespace {

using test::CliTest;

// The fix depends on whether this machine has the udev rule installed.
std::string hint(const std::string& node) {
    // Builds the fix text the way kestroctl does for a refused board on this node, so the expected
    // JSON follows this machine's state.
    return permissionHintText(RefusedBoard{"", node, 0});
}

// The standard error line kestroctl prints for each board whose open was refused.
std::string refusal(const std::string& node) {
    return "kestroctl: open " + node + ": access was refused: " + permissionFix() + "\n";
}

// A board that refuses to open, with product id 0x1151 so it differs from the openable boards'
// 0x1140; none of its identity can be read.
sim::Board refusedBoard(const std::string& node = "/dev/hidraw7") {
    sim::Board board = sim::saneBoard(u"K0002");
    board.fail.accessDenied = true;
    board.node = node;
    board.productId = 0x1151;
    return board;
}

// versionNumber 0x010A prints as 1.A, its low byte as one hex digit. A board without a version or
// product string shows "unknown" in the table and null in JSON. Refused boards show dashes and
// "denied".
TEST_F(CliTest, ListShowsEveryBoardAndTheFixForEachRefusedOne) {
    sim::Board old = sim::saneBoard(u"K0001");
    old.versionNumber = 0x010A;
    const auto id = plug(old);
    sim::Board unversioned = sim::saneBoard(u"K0003");
    unversioned.versionNumber = 0;
    unversioned.fail.product = true;
    const auto unversionedId = plug(unversioned);
    plug(refusedBoard("/dev/hidraw7"));
    plug(refusedBoard("/dev/hidraw8"));

    const auto text = run({"list"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "SERIAL  PRODUCT     PRODUCT ID  VERSION  NODE          ACCESS  GAMES\n"
                        "K0001   Kestro 128  0x1140      1.A      sim:1         ok      -\n"
                        "K0003   unknown     0x1140      unknown  sim:2         ok      -\n"
                        "-       -           0x1151      -        /dev/hidraw7  denied  -\n"
                        "-       -           0x1151      -        /dev/hidraw8  denied  -\n");
    EXPECT_EQ(text.err, refusal("/dev/hidraw7") + refusal("/dev/hidraw8"));

    // In JSON, each field that was not read is null, and only refused boards carry a "fix" field.
    const auto json = run({"list", "--json"});
    EXPECT_EQ(json.status, 0);
    const auto denied = [](const std::string& node) {
        return "{\"serial\":null,\"product\":null,\"productId\":\"0x1151\",\"version\":null,"
               "\"node\":\"" +
               node + "\",\"access\":\"denied\",\"fix\":" + nlohmann::json(hint(node)).dump() +
               ",\"games\":null}";
    };
    EXPECT_EQ(json.out, "{\"boards\":[{\"serial\":\"K0001\",\"product\":\"Kestro 128\","
                        "\"productId\":\"0x1140\",\"version\":\"1.A\",\"node\":\"sim:1\","
                        "\"access\":\"ok\",\"games\":null},{\"serial\":\"K0003\",\"product\":null,"
                        "\"productId\":\"0x1140\","
                        "\"version\":null,\"node\":\"sim:2\",\"access\":\"ok\",\"games\":null}," +
                            denied("/dev/hidraw7") + "," + denied("/dev/hidraw8") + "]}\n");

    // A board asked for by a serial number that no openable board has is
    // told apart from each refused one by its own node.
    const auto asked = run({"show", "--serial", "K0009"});
    // Status 5 means boards are attached but none could be opened; each refusal is still reported.
    EXPECT_EQ(asked.status, 5);
    EXPECT_EQ(asked.err, refusal("/dev/hidraw7") + refusal("/dev/hidraw8"));

    // Scripts tell "none to open" from "none at all".
    platform.unplug(id);
    platform.unplug(unversionedId);
    EXPECT_EQ(run({"list"}).status, 5);
    // These ids assume that plug hands out consecutive ids, so the refused boards got id + 2 and
    // id + 3.
    platform.unplug(id + 2);
    platform.unplug(id + 3);
    const auto none = run({"list"});
    // Status 3 means no board at all, while JSON output still prints an empty list.
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.err, "kestroctl: list: no Kestro board is attached\n");
    EXPECT_EQ(run({"list", "--json"}).out, "{\"boards\":[]}\n");
}

// Show prints settings the version does not admit, with a note saying so. Byte 78 = 9 shows as
// rotary-start 10. Byte 64 = 26 names no item, so the line also gives the raw byte in parentheses.
TEST_F(CliTest, ShowPrintsWhatTheWindowWouldShowAndWhatTheVersionAdmits) {
    sim::Board board = sim::saneBoard(u"K0001");
    board.versionNumber = 0x0101;
    board.firmware.settings[0x28] = 0x04; // encoder 5 1:2
    board.firmware.settings[0x3E] = 0x0F; // encoder 16: the highest mode bit wins
    board.firmware.settings[64] = 26;     // names no pulse width
    board.firmware.settings[77] = 0x03;
    board.firmware.settings[78] = 9;
    plug(board);

    const auto shown = run({"show"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "serial        K0001\n"
                         "manufacturer  Kestro\n"
                         "product       Kestro 128\n"
                         "version       1.1\n"
                         "selftest      not admitted: its version is 1.1 and the self test needs "
                         "1.3 or later\n"
                         "\n"
                         "encoder1       1:1    B1 B2\n"
                         "encoder2       1:1    B3 B4\n"
                         "encoder3       1:1    B5 B6\n"
                         "encoder4       1:1    B7 B8\n"
                         "encoder5       1:2    B9 B10\n"
                         "encoder6       1:1    B11 B12\n"
                         "encoder7       1:1    B13 B14\n"
                         "encoder8       1:1    B15 B16\n"
                         "encoder9       1:1    B17 B18\n"
                         "encoder10      1:1    B19 B20\n"
                         "encoder11      1:1    B21 B22\n"
                         "encoder12      1:1    B23 B24\n"
                         "encoder13      1:1    B25 B26\n"
                         "encoder14      1:1    B27 B28\n"
                         "encoder15      1:1    B29 B30\n"
                         "encoder16      1:4    B31 B32\n"
                         "pulse-width    48 ms  (the board holds 26, which names no item)\n"
                         "rotary-pulses  on\n"
                         "rotary-start   10     (not admitted: its version is 1.1 and "
                         "rotary-start needs 1.2 or later)\n");
}

// The readback carries only the general block, so the encoders show the window's defaults ("off"),
// "reported" marks them false, and the status is 9 although the JSON is still printed. Encoder n
// drives buttons B(2n−1) and B(2n).
TEST_F(CliTest, ShowJsonCarriesValuesInTheSyntaxOfSet) {
    sim::Board board = sim::saneBoard(u"K0001");
    board.fail.manufacturer = true;
    board.firmware.settings[64] = 0; // no item
    board.firmware.readback = {{sim::Reply::Kind::GeneralBlock, {}}};
    plug(board);

    const auto shown = run({"show", "--json"});
    // Without an encoder block the encoders show the window's defaults, and
    // the command says it could not read them.
    EXPECT_EQ(shown.status, 9);
    EXPECT_EQ(shown.err,
              "kestroctl: read settings: the board did not report its encoder settings\n");
    std::string settings;
    std::string buttons;
    for (int n = 1; n <= 16; ++n) {
        const std::string name = "\"encoder" + std::to_string(n) + "\":";
        settings += name + "\"off\",";
        buttons += (n > 1 ? "," : "") + name + "\"B" + std::to_string(2 * n - 1) + " B" +
                   std::to_string(2 * n) + "\"";
    }
    EXPECT_EQ(shown.out, "{\"serial\":\"K0001\",\"manufacturer\":null,\"product\":\"Kestro 128\","
                         "\"version\":null,\"productId\":\"0x1140\",\"node\":\"sim:1\","
                         "\"settings\":{" +
                             settings +
                             "\"pulse-width\":null,\"rotary-pulses\":\"off\","
                             "\"rotary-start\":\"auto\"},\"buttons\":{" +
                             buttons +
                             "},\"admits\":{\"rotary-start\":false,\"selftest\":false},"
                             "\"reported\":{\"encoders\":false,\"general\":true},"
                             "\"games\":null}\n");
}

// Byte 1 of the self-test reply names the failing input, and 0 means passed. Status is 0 when
// passed, 8 when failed and 9 when there is no reply; JSON adds "reply" only when a reply came.
TEST_F(CliTest, SelftestResultsAndTheirExitStatuses) {
    struct Row {
        std::uint8_t byte1;
        bool replies;
        int status;
        const char* text;
        const char* json;
    };
    const Row rows[] = {
        {0, true, 0, "Passed\n",
         "{\"result\":\"passed\",\"text\":\"Passed\",\"input\":null,\"reply\":[0,0]}\n"},
        {17, true, 8, "Failed on B17\n",
         "{\"result\":\"failed\",\"text\":\"Failed on B17\",\"input\":17,\"reply\":[0,17]}\n"},
        {17, false, 9, "No reply\n",
         "{\"result\":\"no reply\",\"text\":\"No reply\",\"input\":null}\n"},
    };
    for (const Row& row : rows) {
        sim::Board board = sim::saneBoard();
        board.firmware.selfTestByte1 = row.byte1;
        board.fail.getFeature = !row.replies;
        const auto id = plug(board);
        const auto text = run({"selftest"});
        EXPECT_EQ(text.status, row.status) << row.text;
        EXPECT_EQ(text.out, row.text);
        const auto json = run({"selftest", "--json"});
        EXPECT_EQ(json.status, row.status) << row.text;
        EXPECT_EQ(json.out, row.json);
        // Each of the two runs sends exactly one 00 E1 frame, so the board receives two.
        EXPECT_EQ(received(id), (Frames(2, frame({0x00, 0xE1})))) << row.text;
        platform.unplug(id);
    }
}

// polls is 0 here, so monitor stops at once. Set writes 00 EE address value for each setting, in
// the order given, then reads back once. pulse-width is ms / 8 (200ms → 0x19, 8ms → 0x01), and
// rotary-start 33 → 0x20, auto → 0xFF.
TEST_F(CliTest, EachCommandSendsOnlyWhatItNames) {
    const std::vector<std::uint8_t> readback = frame({0x00, 0xE0, 0x00, 0x05});
    struct Row {
        std::vector<std::string> args;
        Frames frames;
    };
    const Row rows[] = {
        {{"list"}, {}},
        {{"list", "--json"}, {}},
        {{"show"}, {readback}},
        {{"backup"}, {readback}},
        {{"monitor"}, {}},
        // Which encoders drive their buttons, for the tally.
        {{"monitor", "--summary"}, {readback}},
        {{"monitor", "--trace", "E5"}, {readback}},
        {{"selftest"}, {frame({0x00, 0xE1})}},
        {{"set", "encoder5=1:2"}, {frame({0x00, 0xEE, 0x28, 0x04}), readback}},
        {{"set", "encoder16=off", "pulse-width=200ms", "rotary-pulses=on", "rotary-start=auto"},
         {frame({0x00, 0xEE, 0x3E, 0x00}), frame({0x00, 0xEE, 0x40, 0x19}),
          frame({0x00, 0xEE, 0x4D, 0x01}), frame({0x00, 0xEE, 0x4E, 0xFF}), readback}},
        {{"set", "pulse-width=8ms", "rotary-start=33"},
         {frame({0x00, 0xEE, 0x40, 0x01}), frame({0x00, 0xEE, 0x4E, 0x20}), readback}},
        // The words show prints.
        {{"set", "pulse-width=48 ms", "rotary-start=Auto"},
         {frame({0x00, 0xEE, 0x40, 0x06}), frame({0x00, 0xEE, 0x4E, 0xFF}), readback}},
    };
    // Every row runs on this one board; received empties its frame list after each row.
    const auto id = plug();
    for (const Row& row : rows) {
        const auto result = run(row.args);
        EXPECT_EQ(result.status, 0) << row.args[0] << ": " << result.err;
        EXPECT_EQ(received(id), row.frames) << row.args[0];
    }
}

// encoder9 lives at 0x30, and 0x08 means 1:4. 120ms / 8 = 15, and rotary-start 5 is stored as 4.
TEST_F(CliTest, SetWritesThenShowReadsTheNewValues) {
    const auto id = plug();
    const auto set =
        run({"set", "--serial", "K0001", "encoder9=1:4", "pulse-width=120ms", "rotary-start=5"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "encoder9=1:4\npulse-width=120ms\nrotary-start=5\n");
    const auto& settings = platform.board(id).firmware.settings;
    EXPECT_EQ(settings[0x30], 0x08);
    EXPECT_EQ(settings[64], 15);
    EXPECT_EQ(settings[78], 4);

    const auto shown = run({"show"});
    for (const char* line :
         {"encoder9       1:4     B17 B18\n", "pulse-width    120 ms\n", "rotary-start   5\n"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << shown.out;
}

// Verification fails on the first setting the board does not hold, with status 7, and nothing is
// printed on standard output.
TEST_F(CliTest, SetFailsNamingTheSettingTheBoardDidNotTake) {
    plug(ignoringEncoderWrites(u"K0001"));
    const auto set = run({"set", "encoder5=1:4", "rotary-pulses=on"});
    EXPECT_EQ(set.status, 7);
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(set.err, "kestroctl: verify encoder5: the board holds 1:1, not 1:4\n");
}

// A request the driver did not accept, whose value the readback shows held:
// named, and set succeeds (the board is what counts).
TEST_F(CliTest, ARefusedRequestWhoseValueIsHeldIsNamedAndSucceeds) {
    // The write request fails, but encoder5 already reads back as 1:1, so set ends with status 0
    // and only a warning.
    sim::Board board = sim::saneBoard();
    board.fail.writeSetting = true;
    plug(board);
    const auto set = run({"set", "encoder5=1:1"});
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(set.err, "kestroctl: write encoder5: the request was not accepted, but the "
                       "readback shows the board holds what was asked\n");
}

// With getFeature failing, the readback cannot tell what the board holds, so set ends with status
// 9 whether or not the write went through.
TEST_F(CliTest, WritingEndsWithNoReplyWhenTheBoardStopsAnswering) {
    const struct {
        bool writesFail;
        const char* err;
    } rows[] = {
        // Its readback fails: whether it holds the setting cannot be told.
        {false, "kestroctl: read settings: the board did not report its encoder settings\n"},
        // Lost after the first request.
        {true, "kestroctl: write encoder5: the request was not accepted\n"
               "kestroctl: read settings: the board did not report its encoder settings\n"},
    };
    for (const auto& row : rows) {
        sim::Board board = sim::saneBoard();
        board.fail.getFeature = true;
        board.fail.setFeature = row.writesFail;
        const auto id = plug(board);
        const auto set = run({"set", "encoder5=1:2"});
        EXPECT_EQ(set.status, 9);
        EXPECT_EQ(set.err, row.err);
        platform.unplug(id);
    }
}

// outputFails puts the output stream in its bad state, which gives status 1 and a message on
// standard error for each command.
TEST_F(CliTest, AFailedStandardOutputEndsWithStatusOneAndSaysSo) {
    plug();
    outputFails = true;
    for (const char* command : {"list", "show", "selftest"}) {
        const auto result = run({command});
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.err, "kestroctl: standard output: it could not be written\n") << command;
    }
}

// --debug writes each report to standard error as its length in brackets followed by its bytes in
// hex.
TEST_F(CliTest, DebugLogsEveryReportInHex) {
    plug();
    const auto shown = run({"--debug", "selftest"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.err.find("hid: set feature handle"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("[65] 00 e1 00 00"), std::string::npos) << shown.err;
    // The log is the run's only: it is off again afterwards.
    EXPECT_EQ(run({"selftest"}).err, "");
}

// The platform-specific text in the list shows that the demo boards describe how games see them.
TEST_F(CliTest, DemoRunsEveryCommandOnTheDemoBoardsOneOfWhichLeavesWithinAMinute) {
    const auto list = run({"--demo", "list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("KD-0001 "), std::string::npos);
    EXPECT_NE(list.out.find("KD-0002 "), std::string::npos);
#ifdef _WIN32
    EXPECT_NE(list.out.find("Windows names this board “Kestro 64”"), std::string::npos);
#else
    EXPECT_NE(list.out.find("Games see buttons 1–80 of 128"), std::string::npos);
#endif
    EXPECT_EQ(run({"--demo", "selftest", "--serial", "KD-0002"}).out, "Passed\n");

    // Enough polls to cover one minute of monitoring, so the demo board leaves during the run, and
    // monitor ends with status 9.
    polls = 60000 / kPollIntervalMs;
    const auto watched = run({"--demo", "monitor", "--serial", "KD-0001"});
    EXPECT_EQ(watched.status, 9);
    EXPECT_NE(watched.out.find("B34 pressed"), std::string::npos); // the hand moved on
    // Its last switch, let go shortly before the board left at 55 s.
    EXPECT_NE(watched.out.find("B128 released"), std::string::npos);
}

} // namespace
} // namespace kestro
