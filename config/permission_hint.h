// The words that tell the user why a board that is plugged in cannot be
// used, and what fixes it.
#pragma once

#include "config/user_text.h"
#include "device_link.h"

#include <optional>
#include <string>
#include <vector>

namespace kestro {

inline constexpr const char* kUdevRuleName = "60-kestro-setup.rules";

// Where udev reads rules from: the package's place, then the
// administrator's.
std::vector<std::string> udevRuleDirectories();
bool udevRuleInstalled(const std::vector<std::string>& directories);

// The node the system refused, or the interface path where a backend cannot
// name the node.
std::string refusedNode(const RefusedBoard& board);
// What the user does about a refused board; it depends on whether the rule
// is installed in one of ruleDirectories. kestroctl says it in English.
UserText permissionFixText(const std::vector<std::string>& ruleDirectories = udevRuleDirectories());
std::string permissionFix(const std::vector<std::string>& ruleDirectories = udevRuleDirectories());
// The shell command that installs the rule where udev reads it, or nothing
// where the rule is installed in one of ruleDirectories or the system has no
// udev. It installs the copy beside the program where there is one (the
// build tree, a prefix udev does not read), else a rule of one line.
std::optional<std::string>
ruleInstallCommand(const std::vector<std::string>& ruleDirectories = udevRuleDirectories());
// Names the node and the fix, and the command that installs the rule where
// it is missing from ruleDirectories; the text forms are its English.
UserText permissionHint(const RefusedBoard& board,
                        const std::vector<std::string>& ruleDirectories = udevRuleDirectories());
std::string permissionHintText(const RefusedBoard& board,
                               const std::vector<std::string>& ruleDirectories);
std::string permissionHintText(const RefusedBoard& board);

} // namespace kestro
