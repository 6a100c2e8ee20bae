// How kestroctl's help reads: the usage line, what the command does, its
// options, and for the program its commands and exit statuses.
#pragma once

#include <CLI/CLI.hpp>

#include <sstream>
#include <string>

namespace kestro::cli {

// Usage line first, then what the command does, its options, and (for the
// program) its commands and exit statuses: the order a reader looks for them.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter() { column_width(22); }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        if (mode == CLI::AppFormatMode::Sub)
            return CLI::Formatter::make_help(app, name, mode);
        const bool program = app->get_parent() == nullptr;
        std::ostringstream out;
        out << "Usage: " << usage(app, name) << "\n\n"
            << (program ? app->get_description() : app->get_footer()) << "\n";
        if (program)
            out << make_subcommands(app, mode);
        out << make_groups(app, mode);
        if (program)
            out << "\n" << app->get_footer() << "\n";
        return out.str();
    }

    // "-h, --help": CLI11 writes the names of an option with no space.
    std::string make_option_name(const CLI::Option* option, bool positional) const override {
        if (positional)
            return option->get_name(true, false);
        return CLI::detail::find_and_replace(option->get_name(false, true), ",", ", ");
    }

    std::string make_usage(const CLI::App* app, std::string name) const override {
        return "Usage: " + usage(app, name) + "\n";
    }

private:
    static std::string usage(const CLI::App* app, const std::string& name) {
        if (app->get_parent() == nullptr)
            return name + " [--debug] [--demo] COMMAND [OPTIONS]";
        std::string line = name;
        for (const CLI::Option* option : app->get_options()) {
            if (option == app->get_help_ptr())
                continue;
            if (option->get_positional()) {
                const std::string operand =
                    option->get_type_name() + (option->get_items_expected_max() > 1 ? "..." : "");
                line += option->get_required() ? " " + operand : " [" + operand + "]";
                continue;
            }
            line += " [" + option->get_name();
            if (!option->get_type_name().empty())
                line += " " + option->get_type_name();
            line += "]";
        }
        return line;
    }
};

} // namespace kestro::cli
