#include "cli/usage_error.h"

#include "cli/suggest.h"

#include <algorithm>
#include <sstream>

namespace kestro::cli {

namespace {

// A command takes the program's options too: it passes them up.
std::vector<const CLI::Option*> optionsOf(const CLI::App& command) {
    std::vector<const CLI::Option*> options;
    for (const CLI::App* app = &command; app != nullptr; app = app->get_parent()) {
        for (const CLI::Option* option : app->get_options())
            options.push_back(option);
    }
    return options;
}

bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// "--serial=K1" gives "--serial".
std::string optionWord(const std::string& arg) {
    return arg.substr(0, arg.find('='));
}

// The parser names the option its complaint is about somewhere in it.
const CLI::Option* optionNamedIn(const std::string& message, const CLI::App& command) {
    std::istringstream words(message);
    for (std::string word; words >> word;) {
        if (word.ends_with(':'))
            word.pop_back();
        for (const CLI::Option* option : optionsOf(command)) {
            if (option->check_name(word))
                return option;
        }
    }
    return nullptr;
}

std::string unknownOption(const std::string& word, const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : optionsOf(command)) {
        for (const std::string& name : option->get_lnames())
            names.push_back(name);
    }
    // Dashes are no letters: -jsn is as near to --json as jsn to json.
    const std::size_t letters = word.find_first_not_of('-');
    const std::optional<std::string> meant =
        nearestName(letters == std::string::npos ? "" : word.substr(letters), names);
    return "unknown option '" + word + "'" + (meant ? " (did you mean '--" + *meant + "'?)" : "");
}

// The first argument the parser did not take, in the user's order (it keeps
// them in an order of its own). After "--" every argument is an operand.
std::string unexpected(const std::vector<std::string>& args, const std::vector<std::string>& left,
                       const CLI::App& command) {
    bool operands = false;
    for (const std::string& arg : args) {
        if (arg == "--" && !operands) {
            operands = true;
            continue;
        }
        if (std::find(left.begin(), left.end(), arg) == left.end())
            continue;
        if (!operands && looksLikeOption(arg))
            return unknownOption(optionWord(arg), command);
        return "extra operand '" + arg + "'";
    }
    return "extra operand";
}

// An option given no value, or given twice; an operand given once too often.
std::string mismatch(const CLI::Option& option, const std::vector<std::string>& args) {
    const std::string name = option.get_name();
    const std::vector<std::string>& given = option.results();
    const auto most = static_cast<std::size_t>(std::max(option.get_items_expected_max(), 1));
    if (option.get_positional() && given.size() > most)
        return "extra operand '" + given[most] + "'";
    const auto times = std::count_if(args.begin(), args.end(), [&](const std::string& arg) {
        return looksLikeOption(arg) && option.check_name(optionWord(arg));
    });
    if (times > 1)
        return "option '" + name + "' is given more than once";
    return "option '" + name + "' needs a value (" + name + " " + option.get_type_name() + ")";
}

} // namespace

std::string usageErrorText(const CLI::ParseError& error, const CLI::App& command,
                           const std::vector<std::string>& args,
                           const std::vector<std::string>& left) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error))
        return unexpected(args, left, command);
    const CLI::Option* option = optionNamedIn(error.what(), command);
    if (option == nullptr)
        return error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        return mismatch(*option, args);
    if (dynamic_cast<const CLI::RequiredError*>(&error))
        return "missing " + option->get_name() + ": " + option->get_description();
    // Only a flag can fail to convert: the other options take text or check
    // their values themselves.
    if (dynamic_cast<const CLI::ConversionError*>(&error))
        return "option '" + option->get_name() + "' takes no value";
    return error.what();
}

} // namespace kestro::cli
