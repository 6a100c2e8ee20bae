// The command line: which command, with which options and operands, checked
// against what that command takes before anything reaches a board.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestro::cli {

enum class Command { None, List, Show, Set, Selftest, Monitor, Backup, Restore };

struct Invocation {
    Command command = Command::None;
    bool debug = false; // --debug: the HID log to stderr
    bool demo = false;  // --demo: the simulated boards of kestro-demo, not the system's
    bool json = false;
    bool dryRun = false;
    bool summary = false;            // monitor: the button test's tally at the end
    bool games = false;              // monitor: what games received of the presses
    std::optional<double> seconds;   // monitor: stop after this long
    std::vector<std::string> traces; // monitor: the contacts whose edges alone it prints
    std::optional<std::string> pdf;  // monitor --summary: the report also as a PDF
    std::optional<std::string> serial;
    std::optional<std::string> output;
    std::vector<std::string> operands;
};

struct ParsedCommandLine {
    Invocation invocation;
    // Help or the version, asked for: printed on stdout instead of running.
    std::optional<std::string> help;
    // A usage error, when not empty: "what failed: why".
    std::string error;
    // The command whose usage the error is about, whose help says more;
    // empty for the command line as a whole.
    std::string errorCommand;
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// What kestroctl without a command prints.
std::string mainHelp();

} // namespace kestro::cli
