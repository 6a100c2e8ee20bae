// Putting a whole file in place of another, as a settings file is saved: the
// text goes to a new file of its own beside the target and is synced before
// it is renamed over it, so that a failure, a crash or a power loss leaves
// the old file or the new one, never a part of either.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestro {

// Replaces (or creates) the file at path with text. The new file keeps the
// old one's permissions. A target that is a symbolic link is refused, not
// followed: in a folder others can write, a link planted under the name the
// user gave would have the file it points to overwritten. Nothing, or why it
// failed, in the system's words (UTF-8).
std::optional<std::string> replaceFile(const std::filesystem::path& path, const std::string& text);

} // namespace kestro
