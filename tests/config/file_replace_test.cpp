// Saving a settings file replaces the target whole, through a file of its
// own: never through a name someone else planted, never over a link or a
// read-only file, keeping the old file's mode bits and every name it has.
#include "config/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kestro::test {
namespace {

namespace fs = std::filesystem;

std::string said(const std::optional<UserText>& failed) {
    return english(failed.value_or(UserText{}));
}

TEST(ReplaceFile, WritesThroughAFileOfItsOwnAndRefusesALink) {
    const fs::path dir = fs::path(::testing::TempDir()) / "kestro-replace";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "out.json") << "old";
#ifndef _WIN32
    std::ofstream(dir / "victim") << "secret";
    fs::create_symlink(dir / "victim", dir / "out.json.partial");
    fs::create_symlink(dir / "victim", dir / "link.json");
    const auto setgid = fs::perms::owner_read | fs::perms::owner_write | fs::perms::set_gid;
    fs::permissions(dir / "out.json", setgid);
    EXPECT_NE(said(replaceFile(dir / "link.json", "new")).find("symbolic link"), std::string::npos);
    EXPECT_FALSE(replaceFile(dir / "out.json", "new"));
    EXPECT_EQ(fs::status(dir / "out.json").permissions(), setgid);
    fs::create_hard_link(dir / "out.json", dir / "other.json");
    EXPECT_FALSE(replaceFile(dir / "out.json", "linked"));
    EXPECT_EQ(fs::file_size(dir / "other.json"), 6u); // every name shows the new text
    fs::permissions(dir / "victim", fs::perms::owner_read);
    EXPECT_NE(said(replaceFile(dir / "victim", "new")).find("read-only"), std::string::npos);
    EXPECT_EQ(fs::file_size(dir / "victim"), 6u); // "secret", untouched
#endif
    EXPECT_EQ(said(replaceFile(dir / "out.json", "new!")), "");
    EXPECT_EQ(fs::file_size(dir / "out.json"), 4u);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    fs::remove_all(dir);
}

} // namespace
} // namespace kestro::test
