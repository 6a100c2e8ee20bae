#include "cli/command_line.h"

#include "cli/help_formatter.h"
#include "cli/suggest.h"
#include "cli/usage_error.h"
#include "config/board_identity.h"
#include "config/contact_trace.h"
#include "config/settings_table.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace kestro::cli {

namespace {

// One line a setting: its name, the values it takes and, for a gated one,
// the boards that admit it. The values are the words show prints too.
std::string settingsHelp() {
    std::string text;
    for (const SettingRow& entry : settingRows()) {
        std::string line = "  " + nameSummary(entry.kind);
        line.resize(27, ' ');
        line += valueSummary(entry.kind);
        if (entry.gate != 0)
            line += "   (boards from version " +
                    versionText(versionOf(static_cast<std::uint16_t>(entry.gate))) + ")";
        text += line + "\n";
    }
    return text;
}

// A command's help beyond its usage, with the settings' lines put in from
// the table where the text asks for them.
std::string detailsOf(const char* details) {
    std::string text = details;
    const std::string marker = "@SETTINGS@";
    if (const auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), "\n" + settingsHelp());
    return text;
}

// CLI11's own range check would print the largest double in its message.
CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            if (CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value > 0)
                return {};
            return "'" + text + "' is not a number of seconds above 0";
        },
        "");
}

CLI::Validator contactName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (tracedContact(text))
                return {};
            return "'" + text + "' is neither a button (B1 to B128) nor an encoder (E1 to E16)";
        },
        "");
}

enum Option : unsigned {
    kSerial = 1,
    kJson = 2,
    kOutput = 4,
    kDryRun = 8,
    kSeconds = 16,
    kSummary = 32,
    kTrace = 64,
    kGames = 128,
};

struct CommandEntry {
    Command command;
    const char* name;
    const char* summary; // its line in kestroctl --help
    const char* details; // what COMMAND --help says beyond the usage and options
    unsigned options;
    const char* operand = nullptr;        // its name in the usage, when it takes operands
    const char* operandMeaning = nullptr; // what it is, said when it is missing
    bool manyOperands = false;
};

const CommandEntry kCommands[] = {
    {Command::List, "list", "the attached boards and whether they can be opened",
     R"(One line per attached Kestro board: serial number, product (as show names
it), product ID, version, the node it was found at, and whether it can be
opened. A board the system does not let you open is listed, and the fix is
said on standard error.
Exit status 0 when a board can be opened, 5 when every board found is
refused, 3 when there is none.)",
     kJson},
    {Command::Show, "show", "identity and every stored setting of a board",
     R"(The board's identity (manufacturer, product, version) and every setting the
board reports: the mode of each of the 16 encoders with the buttons it
drives, the pulse width, rotary-switch pulses and starting position, and the
settings the board's version admits. Sends only the settings request.
Exit status 9 when the board reported only part of its settings.)",
     kSerial | kJson},
    {Command::Set, "set", "change settings, then read them back",
     R"(Writes each setting named, one request each, then reads the settings back
and fails (exit status 7), naming the setting, where the board does not hold
what was written, or (exit status 9) where the board does not answer or no
longer reports them. Nothing else is written.
@SETTINGS@
Values may also be given as show prints them ("48 ms", "Auto"), and a
pulse width without its unit ("48" is 48 ms).
A setting the board's version does not admit is refused (exit status 6)
before anything is sent.
Example: kestroctl set encoder5=1:2 pulse-width=48ms)",
     kSerial, "NAME=VALUE", "the settings to write, such as pulse-width=48ms", true},
    {Command::Selftest, "selftest", "run the board's self test",
     R"(Runs the board's self test (boards from version 1.3) and prints
"Passed" (exit status 0), "Failed on B" and the input's number (8), or
"No reply" (9). Sends only the self-test request.)",
     kSerial | kJson},
    {Command::Monitor, "monitor", "print each button as it changes, until Ctrl-C",
     R"(Prints each button as it changes, "B17 pressed" or "B17 released", at the
time its report arrived, in seconds since the monitor started, until
interrupted (Ctrl-C) or, with --seconds, for N seconds. The first report
prints the buttons held at start; reports the system dropped unread are
said ("lost: 3 reports"). With --json, one object a line, whose "type" says
what it is. Sends nothing to the board.
--summary prints the button test's tally at the end: its verdicts on the
wiring (buttons never pressed alone, encoder steps against the turn, pulses
too short for a game, bounces, or no fault); per button its presses,
shortest and longest press and bounces; per encoder its steps each way;
the buttons not tried. A bounce is a press within 10 ms of the same
button's release, or one shorter than 5 ms, on a button that no encoder
drives; to know which encoders drive their buttons, --summary first reads
the settings (the one request show sends). With --json the tally is one
last object of type "summary".
--pdf FILE also writes the window's test report as a PDF, in the user's
language, with a trace of each verdict's buttons and the histogram; it is
drawn by kestro-setup, installed beside kestroctl (exit status 10 when it
is not, or the file cannot be written).
--trace B37 (or E5 for encoder 5, both its buttons) prints only that
contact's changes, each with how long the level before it lasted, and at
the end its trace in one line, "B37: pressed 2.0 ms (bounce), released
3.0 ms (bounce), pressed 175 ms, released", from the last 256 changes of
each button; like --summary, it first reads the settings.
--games also reads the input device games read the board through (on
Linux its event node, read-only and never taken from them; on Windows
DirectInput, shared and in the background), sets each press against what
arrived there, and prints the games line whenever it changes, "Games
received 80 of the 83 buttons pressed: B81-B83 never reach them", and at
the end the buttons that reached games and those that never did; another
program that holds the device for itself is named as the reason. On
Windows the joystick interface of the control panel and older games is
read too, at each look (buttons 1-32; a press shorter than a look may go
unseen), and its own figures follow. With --json, objects of type
"games".
Exit status 9 when the board is lost (after the tally, with --summary).)",
     kSerial | kJson | kSeconds | kSummary | kTrace | kGames},
    {Command::Backup, "backup", "save identity and settings as JSON",
     R"(Writes the board's identity and settings as a small JSON file (to standard
output without --output). Sends only the settings request. Nothing is
written when the board reports only part of its settings (exit status 9);
a file that cannot be written is exit status 10.)",
     kSerial | kOutput},
    {Command::Restore, "restore", "write the settings of a backup that differ",
     R"~(Writes the settings of a backup (FILE, or - for standard input) that differ
from what the board holds, then reads them back to verify (exit status 7
when the board does not hold them, 9 when it does not answer). It prints
each setting the board now holds, "wrote encoder2=1:4 (the board held
1:1)". With --dry-run it prints what it would write, "would write
encoder2=1:4 (the board holds 1:1)", and writes nothing. A file that is
not a valid backup is refused with the reason (exit status 10) and nothing
is written. The backup may come from another board: that is how one
board's settings are copied to another.)~",
     kSerial | kDryRun, "FILE", "the backup to restore, or - for standard input"},
};

constexpr const char* kMainDetails = "Configure and test Kestro button-box boards from a terminal.";

constexpr const char* kExitStatuses = R"(Exit status:
   0  success                        6  not admitted by the board's version
   1  standard output failed         7  the board does not hold what was written
   2  usage error                    8  the self test failed
   3  no board (with that serial)    9  the board did not reply, or was lost
   4  several boards, no --serial   10  the backup file or the PDF is unusable
   5  access refused

KESTRO_HID_LOG=1 in the environment does what --debug does. With --demo,
the commands run on KD-0001 and KD-0002, simulated boards, without a board
at hand: list on both, every other command on the one --serial names
("kestroctl --demo monitor --serial KD-0002"). kestroctl COMMAND --help
names a command's options; see kestroctl(1) for settings, values and the
backup file.)";

// The whole command line's grammar, bound to the invocation it fills.
class Grammar {
public:
    explicit Grammar(Invocation& invocation) : invocation_(invocation) {
        app_.formatter(std::make_shared<HelpFormatter>());
        app_.footer(kExitStatuses);
        app_.set_help_flag("-h,--help", "help; kestroctl COMMAND --help for one command");
        // Taken after the command too: a command passes what it does not
        // know up to here.
        app_.fallthrough();
        app_.require_subcommand(0, 1);
        app_.add_flag("--debug", invocation_.debug,
                      "every report sent and received, in hex, on stderr");
        app_.add_flag("--demo", invocation_.demo,
                      "kestro-demo's two simulated boards instead of real ones");
        app_.set_version_flag("--version", "kestroctl " KESTRO_VERSION, "the program's version");
        for (const CommandEntry& entry : kCommands)
            add(entry);
        CLI::App* help = app_.add_subcommand("help", "this text, or a command's");
        help->group("Commands");
        help->set_help_flag("-h,--help", "this help");
        help->footer("Prints what kestroctl --help prints, or with COMMAND what kestroctl\n"
                     "COMMAND --help prints.");
        help->add_option("COMMAND", helpTopic_, "the command to describe")->type_name("COMMAND");
    }

    std::vector<std::string> commandNames() const {
        std::vector<std::string> names;
        for (const CLI::App* command : app_.get_subcommands({}))
            names.push_back(command->get_name());
        return names;
    }

    CLI::App& app() { return app_; }

    // The help asked for with the help command, or nothing when it was not
    // given. Throws CLI::ValidationError for a command that does not exist.
    std::optional<std::string> helpCommand() {
        if (!app_.got_subcommand("help"))
            return std::nullopt;
        if (!helpTopic_)
            return app_.get_formatter()->make_help(&app_, app_.get_name(),
                                                   CLI::AppFormatMode::Normal);
        for (const CLI::App* command : app_.get_subcommands({})) {
            if (command->get_name() == *helpTopic_)
                return command->help(app_.get_name());
        }
        throw CLI::ValidationError("unknown command '" + *helpTopic_ + "'" +
                                   didYouMean(*helpTopic_, commandNames()));
    }

    void takeCommand() {
        for (const CommandEntry& entry : kCommands) {
            if (app_.got_subcommand(entry.name))
                invocation_.command = entry.command;
        }
    }

private:
    void add(const CommandEntry& entry) {
        CLI::App* command = app_.add_subcommand(entry.name, entry.summary);
        command->group("Commands");
        command->set_help_flag("-h,--help", "this help");
        command->footer(detailsOf(entry.details));
        if (entry.options & kSerial)
            command
                ->add_option("-s,--serial", invocation_.serial,
                             "the board with serial number S (needed with several boards)")
                ->type_name("S");
        if (entry.operand) {
            CLI::Option* operand =
                command->add_option(entry.operand, invocation_.operands, entry.operandMeaning)
                    ->required();
            operand->type_name(entry.operand);
            if (!entry.manyOperands)
                operand->expected(1);
        }
        if (entry.options & kJson)
            command->add_flag("--json", invocation_.json, "machine-readable output");
        if (entry.options & kOutput)
            command
                ->add_option("-o,--output", invocation_.output,
                             "the file to write, - for "
                             "standard output")
                ->type_name("FILE");
        if (entry.options & kSeconds)
            command->add_option("--seconds", invocation_.seconds, "stop by itself after N seconds")
                ->type_name("N")
                ->check(positiveSeconds());
        if (entry.options & kSummary) {
            CLI::Option* summary =
                command->add_flag("--summary", invocation_.summary,
                                  "the button test's tally and verdicts at the end");
            command->add_option("--pdf", invocation_.pdf, "with --summary, its report as a PDF too")
                ->type_name("FILE")
                ->needs(summary);
        }
        if (entry.options & kTrace)
            command
                ->add_option("--trace", invocation_.traces,
                             "only this button's or encoder's changes, and its trace at the end")
                ->type_name("B|E")
                ->check(contactName());
        if (entry.options & kGames)
            command->add_flag("--games", invocation_.games,
                              "also what games received of each press, and the figures at the end");
        if (entry.options & kDryRun)
            command->add_flag("--dry-run", invocation_.dryRun,
                              "print what would be written, write nothing");
    }

    Invocation& invocation_;
    CLI::App app_{kMainDetails, "kestroctl"};
    std::optional<std::string> helpTopic_;
};

// The command the arguments name, where the first word after the program's
// own flags should be one; nothing when another option comes first.
std::optional<std::string> commandWord(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg != "--debug" && arg != "--demo")
            return arg.empty() || arg[0] == '-' ? std::nullopt : std::optional(arg);
    }
    return std::nullopt;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Grammar grammar(parsed.invocation);
    CLI::App& app = grammar.app();
    if (const auto word = commandWord(args)) {
        const std::vector<std::string> names = grammar.commandNames();
        if (std::find(names.begin(), names.end(), *word) == names.end()) {
            parsed.error =
                "command line: unknown command '" + *word + "'" + didYouMean(*word, names);
            return parsed;
        }
    }
    // CLI11 takes its arguments last first, and leaves what it did not
    // expect in them.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
        parsed.help = grammar.helpCommand();
        grammar.takeCommand();
    } catch (const CLI::CallForHelp&) {
        parsed.help = app.help();
    } catch (const CLI::CallForVersion& version) {
        parsed.help = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        // CLI11 names the command it was parsing only through the subcommand
        // that got arguments; the message names it so the user knows whose
        // --help to read.
        const CLI::App* command = &app;
        for (const CLI::App* given : app.get_subcommands()) {
            parsed.errorCommand = given->get_name();
            command = given;
        }
        parsed.error =
            (parsed.errorCommand.empty() ? std::string("command line") : parsed.errorCommand) +
            ": " + usageErrorText(error, *command, args, reversed);
    }
    return parsed;
}

std::string mainHelp() {
    Invocation unused;
    Grammar grammar(unused);
    return grammar.app().help();
}

} // namespace kestro::cli
