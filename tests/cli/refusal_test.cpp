// What kestroctl refuses, with which exit status and why, and that a refusal
// sends nothing to any board.
#include "cli_fixture.h"

#include "config/permission_hint.h"
#include "tests/support/case_name.h"

namespace kestro {
namespace {

using test::CliTest;

// Which boards plugBoards attaches before a run: None leaves the platform empty, Two and
// SameSerial add a second board beside K0001, Old and OlderThanSelftest lower the version, and
// Refused makes opening fail.
enum Boards { None, One, Two, Old, OlderThanSelftest, Refused, SameSerial };

// One table row: the command line, the exit status it must end with, and the first line of
// standard error; later lines, such as the list of attached boards, are not compared.
struct Refusal {
    const char* what;
    Boards boards;
    std::vector<std::string> args;
    int status;
    std::string err; // the first line of what it says
};

// gtest builds a new fixture for each row, so the feature report counter and the boards plugged
// start fresh every time.
class Refusals : public CliTest, public ::testing::WithParamInterface<Refusal> {
protected:
    // Every case but None starts from K0001; the switch only alters that board before it is
    // plugged.
    void plugBoards(Boards boards) {
        sim::Board board = sim::saneBoard(u"K0001");
        switch (boards) {
        case None:
            return;
        case Old:
            // 0x0101 is the version the gate message calls 1.1, below the 1.2 that rotary-start
            // needs; 0x0102 reads as 1.2, which passes that gate but not the self test's 1.3.
            board.versionNumber = 0x0101;
            break;
        case OlderThanSelftest:
            board.versionNumber = 0x0102;
            break;
        case Refused:
            // Opening is made to fail, and the node is set so that the expected message can name
            // /dev/hidraw4.
            board.fail.accessDenied = true;
            board.node = "/dev/hidraw4";
            break;
        default:
            break;
        }
        ids.push_back(plug(board));
        // Two adds K0002; SameSerial adds a second K0001, which open must refuse just as it
        // refuses two distinct serials, with status 4.
        if (boards == Two || boards == SameSerial)
            ids.push_back(plug(sim::saneBoard(boards == Two ? u"K0002" : u"K0001")));
    }
    std::vector<sim::SimPlatform::DeviceId> ids;
};

// A refusal must hold on every count: the exact exit status, the first line of its message,
// nothing on standard output and no feature report sent to any board.
TEST_P(Refusals, SayWhyAndSendNothing) {
    const Refusal& c = GetParam();
    plugBoards(c.boards);
    const auto result = run(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    // With no newline in the message, find gives npos and substr keeps the whole of it.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
    EXPECT_EQ(result.out, "");
    // The version gate row shows why this is counted: encoder1=1:4 is valid and admitted, yet the
    // rotary-start named after it stops the whole set before anything goes out.
    EXPECT_EQ(platform.counters().featureReportsSent, 0);
}

// Exit statuses by kind: 2 for the command line and bad setting values, 3 when no board or none of
// the given serial is found, 4 when several match, 5 when opening is refused, 6 when the board's
// version does not admit the request. Pulse widths are multiples of 8 from 8 to 200: 12 and 50
// fall between steps, and 208 = 26 × 8 lies past 200. rotary-start takes 2 to 33, so 1 and 34 are
// the nearest refused values.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        Refusal{"no command", One, {}, 2, "Usage: kestroctl [--debug] [--demo] COMMAND [OPTIONS]"},
        Refusal{"unknown command",
                One,
                {"reset"},
                2,
                "kestroctl: command line: unknown command 'reset'"},
        Refusal{"mistyped command",
                One,
                {"--debug", "shwo"},
                2,
                "kestroctl: command line: unknown command 'shwo' (did you mean 'show'?)"},
        Refusal{"the first operand not expected",
                One,
                {"list", "a", "b", "c"},
                2,
                "kestroctl: list: extra operand 'a'"},
        Refusal{"unknown option",
                One,
                {"show", "--force"},
                2,
                "kestroctl: show: unknown option '--force'"},
        Refusal{"mistyped option",
                One,
                {"show", "--serail", "K0001"},
                2,
                "kestroctl: show: unknown option '--serail' (did you mean '--serial'?)"},
        Refusal{"option of another command",
                One,
                {"list", "--serial", "K0001"},
                2,
                "kestroctl: list: unknown option '--serial'"},
        Refusal{"option without its value",
                One,
                {"show", "--serial"},
                2,
                "kestroctl: show: option '--serial' needs a value (--serial S)"},
        Refusal{"set without settings",
                One,
                {"set"},
                2,
                "kestroctl: set: missing NAME=VALUE: the settings to write, such as "
                "pulse-width=48ms"},
        Refusal{"monitor for no time",
                One,
                {"monitor", "--seconds", "0"},
                2,
                "kestroctl: monitor: --seconds: '0' is not a number of seconds above 0"},
        Refusal{"monitor of no contact",
                One,
                {"monitor", "--trace", "B129"},
                2,
                "kestroctl: monitor: --trace: 'B129' is neither a button (B1 to B128) nor an "
                "encoder (E1 to E16)"},
        Refusal{"restore without a file",
                One,
                {"restore"},
                2,
                "kestroctl: restore: missing FILE: the backup to restore, or - for standard input"},
        Refusal{"restore with two files",
                One,
                {"restore", "a.json", "b.json"},
                2,
                "kestroctl: restore: extra operand 'b.json'"},
        Refusal{"help of no command",
                One,
                {"help", "reset"},
                2,
                "kestroctl: help: unknown command 'reset'"},
        Refusal{"mistyped name",
                One,
                {"set", "pulse-widht=48ms"},
                2,
                "kestroctl: set: unknown setting 'pulse-widht' (settings: encoder1 ... encoder16, "
                "pulse-width, rotary-pulses, rotary-start) (did you mean 'pulse-width'?)"},
        Refusal{"unknown name",
                One,
                {"set", "encoder17=off"},
                2,
                "kestroctl: set: unknown setting 'encoder17' (settings: encoder1 ... encoder16, "
                "pulse-width, rotary-pulses, rotary-start)"},
        Refusal{"not NAME=VALUE",
                One,
                {"set", "encoder1"},
                2,
                "kestroctl: set: 'encoder1' is not NAME=VALUE"},
        Refusal{"encoder mode",
                One,
                {"set", "encoder1=1:3"},
                2,
                "kestroctl: set: '1:3' is not a value of encoder1 (off, 1:1, 1:2 or 1:4)"},
        Refusal{"pulse width off the steps",
                One,
                {"set", "pulse-width=12ms"},
                2,
                "kestroctl: set: '12ms' is not a value of pulse-width (8ms to 200ms in steps of "
                "8)"},
        Refusal{"pulse width too long",
                One,
                {"set", "pulse-width=208ms"},
                2,
                "kestroctl: set: '208ms' is not a value of pulse-width (8ms to 200ms in steps "
                "of 8)"},
        Refusal{"pulse width without unit off the steps",
                One,
                {"set", "pulse-width=50"},
                2,
                "kestroctl: set: '50' is not a value of pulse-width (8ms to 200ms in steps of "
                "8)"},
        Refusal{"rotary start 1",
                One,
                {"set", "rotary-start=1"},
                2,
                "kestroctl: set: '1' is not a value of rotary-start (auto or 2 to 33)"},
        Refusal{"rotary start 34",
                One,
                {"set", "rotary-start=34"},
                2,
                "kestroctl: set: '34' is not a value of rotary-start (auto or 2 to 33)"},
        Refusal{"rotary pulses",
                One,
                {"set", "rotary-pulses=yes"},
                2,
                "kestroctl: set: 'yes' is not a value of rotary-pulses (on or off)"},
        Refusal{"named twice",
                One,
                {"set", "encoder2=off", "encoder2=1:1"},
                2,
                "kestroctl: set: encoder2 is named twice"},
        Refusal{"no board", None, {"show"}, 3, "kestroctl: open: no Kestro board is attached"},
        Refusal{"other serial",
                One,
                {"selftest", "--serial", "K0009"},
                3,
                "kestroctl: open K0009: no Kestro board with this serial number is attached; "
                "attached are:"},
        Refusal{"several boards",
                Two,
                {"set", "encoder1=off"},
                4,
                "kestroctl: open: several Kestro boards are attached; choose one with --serial:"},
        Refusal{"boards sharing a serial",
                SameSerial,
                {"backup"},
                4,
                "kestroctl: open: several Kestro boards are attached; choose one with --serial:"},
        Refusal{"access refused",
                Refused,
                {"monitor"},
                5,
                "kestroctl: open /dev/hidraw4: access was refused: " + permissionFix()},
        Refusal{"version gate before anything is sent",
                Old,
                {"set", "encoder1=1:4", "rotary-start=auto"},
                6,
                "kestroctl: write rotary-start: not admitted by this board: its version is 1.1 "
                "and rotary-start needs 1.2 or later; nothing was written"},
        Refusal{"self test gate",
                OlderThanSelftest,
                {"selftest"},
                6,
                "kestroctl: selftest: not admitted by this board: its version is 1.2 and the "
                "self test needs 1.3 or later"}),
    test::byWhat);

// Three boards, two of them K0002: every serial is listed, duplicates included, followed by the
// note on which of the sharing boards opens.
TEST_F(CliTest, SeveralBoardsAreNamedSoThatOneCanBeChosen) {
    plug(sim::saneBoard(u"K0001"));
    plug(sim::saneBoard(u"K0002"));
    plug(sim::saneBoard(u"K0002"));
    const auto result = run({"show"});
    EXPECT_EQ(result.err, "kestroctl: open: several Kestro boards are attached; choose one with "
                          "--serial:\n"
                          "  K0001\n"
                          "  K0002\n"
                          "  K0002\n"
                          "  (boards that share a serial number cannot be told apart: the first "
                          "of them is the one opened)\n");
    // The joined --serial=K0002 form is accepted, and a serial that two boards share still opens
    // one board instead of being refused.
    EXPECT_EQ(run({"show", "--serial=K0002"}).status, 0);
    // Serials match without regard to case, so k0001 opens K0001; the 20 characters compared are
    // "serial", eight spaces, "K0001" and the newline.
    EXPECT_EQ(run({"show", "--serial", "k0001"}).out.substr(0, 20), "serial        K0001\n");
}

// Each command's help comes three ways, as --help, as -h and as help COMMAND, and every one must
// succeed and begin with that command's usage line.
TEST_F(CliTest, HelpForEachCommandNamesItsUsage) {
    for (const char* command :
         {"list", "show", "set", "selftest", "monitor", "backup", "restore", "help"}) {
        const std::string usage = std::string("Usage: kestroctl ") + command;
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
                 {command, "--help"}, {"help", command}, {command, "-h"}}) {
            const auto result = run(args);
            EXPECT_EQ(result.status, 0) << command;
            EXPECT_EQ(result.out.substr(0, usage.size()), usage) << command;
        }
    }
    // Without a command, help, --help and -h all print the general usage followed by the option
    // list.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"help"}, {"--help"}, {"-h"}}) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0);
        // 54 is the length of the general usage line with its newline.
        EXPECT_EQ(result.out.substr(0, 54),
                  "Usage: kestroctl [--debug] [--demo] COMMAND [OPTIONS]\n");
        EXPECT_NE(result.out.find("\n  -h, --help "), std::string::npos);
    }
    // --version writes its single line to standard output.
    EXPECT_EQ(run({"--version"}).out, "kestroctl 1.10\n");
}

// A usage error under a known command points to that command's help; an unknown command, whether
// named after help or given as a bad global option, points to the general help.
TEST_F(CliTest, AUsageErrorPointsToItsCommandsHelp) {
    EXPECT_TRUE(run({"show", "--force"}).err.ends_with("\nTry 'kestroctl show --help'.\n"));
    EXPECT_TRUE(run({"help", "reset"}).err.ends_with("\nTry 'kestroctl --help'.\n"));
    EXPECT_TRUE(run({"--bogus"}).err.ends_with("\nTry 'kestroctl --help'.\n"));
}

} // namespace
} // namespace kestro
