#include "config/permission_hint.h"

#include "kestro_ids.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kestro {

namespace {

#ifndef _WIN32
// A path as one word of a shell command.
std::string shellWord(const std::string& text) {
    if (text.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") ==
        std::string::npos)
        return text;
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The rule as the build made it, beside the running program: in the build
// tree's packaging folder, or in the rules folder of the prefix it was
// installed to (/usr/local, which udev does not read).
std::optional<std::string> ruleBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    for (const char* folder : {"../packaging", "../lib/udev/rules.d"}) {
        const auto rule = (program.parent_path() / folder / kUdevRuleName).lexically_normal();
        if (std::filesystem::is_regular_file(rule, error))
            return rule.string();
    }
    return std::nullopt;
}

// The rule's line for boards on USB, which are nearly all of them.
std::string oneLineRule() {
    char vendor[5];
    std::snprintf(vendor, sizeof vendor, "%04x", static_cast<unsigned>(KESTRO_VENDOR_ID));
    return std::string("SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"") + vendor +
           "\", TAG+=\"uaccess\"";
}
#endif

} // namespace

std::vector<std::string> udevRuleDirectories() {
    return {"/usr/lib/udev/rules.d", "/etc/udev/rules.d"};
}

bool udevRuleInstalled(const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(directory) / kUdevRuleName, error))
            return true;
    }
    return false;
}

std::string refusedNode(const RefusedBoard& board) {
    // Not every backend can name the node; the interface path is the next
    // best thing to look up.
    return board.node.empty() ? board.path : board.node;
}

UserText permissionFixText(const std::vector<std::string>& ruleDirectories) {
#ifdef _WIN32
    (void)ruleDirectories;
    return KESTRO_TEXT("Access",
                       "close any other program that uses it, then unplug and replug the board");
#else
    if (udevRuleInstalled(ruleDirectories))
        return KESTRO_TEXT("Access", "the udev rule is installed: unplug and replug the board");
    return KESTRO_TEXT("Access", "install the udev rule %1, then unplug and replug the board")
        .arg(kUdevRuleName);
#endif
}

std::string permissionFix(const std::vector<std::string>& ruleDirectories) {
    return english(permissionFixText(ruleDirectories));
}

std::optional<std::string> ruleInstallCommand(const std::vector<std::string>& ruleDirectories) {
#ifdef _WIN32
    (void)ruleDirectories;
    return std::nullopt;
#else
    if (udevRuleInstalled(ruleDirectories))
        return std::nullopt;
    const std::optional<std::string> rule = ruleBesideProgram();
    const std::string copy = rule
                                 ? "sudo install -m 644 " + shellWord(*rule) + " /etc/udev/rules.d/"
                                 : "echo '" + oneLineRule() + "' | sudo tee /etc/udev/rules.d/" +
                                       kUdevRuleName + " >/dev/null";
    return copy + " && sudo udevadm control --reload-rules && sudo udevadm trigger";
#endif
}

UserText permissionHint(const RefusedBoard& board,
                        const std::vector<std::string>& ruleDirectories) {
    UserText hint = KESTRO_TEXT("Access", "Access to the Kestro board at %1 was refused: %2.")
                        .arg(refusedNode(board))
                        .arg(permissionFixText(ruleDirectories));
    const auto command = ruleInstallCommand(ruleDirectories);
    if (!command)
        return hint;
    // Last, and with no full stop after it, so that it can be copied whole.
    return sentences(
        {std::move(hint), KESTRO_TEXT("Access", "To install it, run: %1").arg(*command)});
}

std::string permissionHintText(const RefusedBoard& board,
                               const std::vector<std::string>& ruleDirectories) {
    return english(permissionHint(board, ruleDirectories));
}

std::string permissionHintText(const RefusedBoard& board) {
    return permissionHintText(board, udevRuleDirectories());
}

} // namespace kestro
