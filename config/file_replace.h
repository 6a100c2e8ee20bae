// Putting a whole file in place of another, as a settings file is saved: the
// text goes to a new file of its own beside the target and is synced before
// it is renamed over it, so that a failure, a crash or a power loss leaves
// the old file or the new one, never a part of either. Only a file written
// in place (below) can be cut short, and then the whole new text is kept
// beside it.
#pragma once

#include "config/user_text.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kestro {

// Replaces (or creates) the file at path with text. The new file keeps the
// old one's permissions (and, where the system lets it, its owner and group).
// A target that is a symbolic link is refused, not followed: in a folder
// others can write, a link planted under the name the user gave would have
// the file it points to overwritten. A read-only target is refused, as
// editors do. On Linux a file with more than one name (hard links) is written
// in place, so that every name keeps showing it; on Windows ReplaceFileW
// gives path a file of its own, and the other names keep the old text.
// Nothing, or why it failed, mostly in the system's words; a file the text
// or the old file was left in is named.
std::optional<UserText> replaceFile(const std::filesystem::path& path, const std::string& text);

// What the ways of both systems share.
// Names are random; a clash with a file of the same name is only retried.
inline constexpr int kNameAttempts = 64;
// ".name.123456789012" + suffix, beside path.
std::filesystem::path nameBeside(const std::filesystem::path& path, const char* suffix);
// “name”, as a message names a file beside the one the user chose.
UserText quotedName(const std::filesystem::path& path);
UserText linkRefusal();
UserText notAFileRefusal();
UserText readOnlyRefusal();

} // namespace kestro
