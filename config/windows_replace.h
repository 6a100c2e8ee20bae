// How a file is put in place of another on Windows, step by step, against the
// calls that do it: Windows' own on Windows, a test's that fails where it is
// told to on every system. ReplaceFileW can fail half way, with the old file
// gone from its name or moved aside and the new one still under its
// temporary name; then the steps finish the move, and what they cannot
// finish they leave in place and name, never deleting the only copy.
#pragma once

#include "config/user_text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kestro {

// Windows' numbers, which the steps decide on on every system.
inline constexpr std::uint32_t kWinFileExists = 80;
inline constexpr std::uint32_t kWinAccessDenied = 5;
inline constexpr std::uint32_t kWinSharingViolation = 32;
// ReplaceFileW could not rename the new file: with a backup name (always
// given here) both files keep their names, without one the old file is gone;
// after the second, the old file is under the backup name.
inline constexpr std::uint32_t kWinUnableToMoveReplacement = 1176;
inline constexpr std::uint32_t kWinUnableToMoveReplacement2 = 1177;

inline constexpr std::uint32_t kWinAttributeReadOnly = 0x1;
inline constexpr std::uint32_t kWinAttributeDirectory = 0x10;
inline constexpr std::uint32_t kWinAttributeReparsePoint = 0x400;
// Set in the reparse tags of links and junctions, which name another file;
// not in those of cloud placeholders or deduplicated files, which are the
// file itself.
inline constexpr std::uint32_t kWinNameSurrogateTag = 0x20000000;

struct WinFileFacts {
    bool exists = false;
    std::uint32_t attributes = 0;
    std::uint32_t reparseTag = 0;
};

class WinFileCalls {
public:
    virtual ~WinFileCalls() = default;
    // Each call gives 0 or the system's error number.
    virtual WinFileFacts facts(const std::filesystem::path& path) = 0;
    // Creates path, never opening a file already there (kWinFileExists),
    // writes text and flushes it; removes what it made when that fails.
    virtual std::uint32_t writeNew(const std::filesystem::path& path, const std::string& text) = 0;
    // ReplaceFileW: target's file under backup, replacement's under target.
    virtual std::uint32_t replace(const std::filesystem::path& target,
                                  const std::filesystem::path& replacement,
                                  const std::filesystem::path& backup) = 0;
    // To a name no file has.
    virtual std::uint32_t move(const std::filesystem::path& from,
                               const std::filesystem::path& to) = 0;
    virtual std::uint32_t remove(const std::filesystem::path& path) = 0;
    // Before a call that met another program's open handle is tried again.
    virtual void pause() = 0;
    virtual std::string reason(std::uint32_t error) = 0;
};

// replaceFile's work on Windows.
std::optional<UserText> replaceThrough(WinFileCalls& calls, const std::filesystem::path& path,
                                       const std::string& text);

} // namespace kestro
