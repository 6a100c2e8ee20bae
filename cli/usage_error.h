// Our words for a command line the parser refused: which argument, why, and
// for a mistyped option the one meant. The parser's own sentences ("1
// required S missing") are its developers', not a user's.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kestro::cli {

// command is the command being parsed (the program when none was named);
// args are the user's, in their order; left is what the parser did not take.
std::string usageErrorText(const CLI::ParseError& error, const CLI::App& command,
                           const std::vector<std::string>& args,
                           const std::vector<std::string>& left);

} // namespace kestro::cli
