// Saving a settings file replaces the target whole, through a file of its
// own: never through a name someone else planted, never over a link, and
// keeping the old file's permissions.
#include "config/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kestro::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, WritesThroughAFileOfItsOwnAndRefusesALink) {
    const fs::path dir = fs::path(::testing::TempDir()) / "kestro-replace";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "out.json") << "old";
#ifndef _WIN32
    std::ofstream(dir / "victim") << "secret";
    fs::create_symlink(dir / "victim", dir / "out.json.partial");
    fs::create_symlink(dir / "victim", dir / "link.json");
    fs::permissions(dir / "out.json", fs::perms::owner_all);
    EXPECT_NE(replaceFile(dir / "link.json", "new").value_or("").find("symbolic link"),
              std::string::npos);
    EXPECT_FALSE(replaceFile(dir / "out.json", "new"));
    EXPECT_EQ(fs::file_size(dir / "victim"), 6u); // "secret", untouched
    EXPECT_EQ(fs::status(dir / "out.json").permissions(), fs::perms::owner_all);
#endif
    EXPECT_FALSE(replaceFile(dir / "out.json", "new!"));
    EXPECT_EQ(fs::file_size(dir / "out.json"), 4u);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    fs::remove_all(dir);
}

} // namespace
} // namespace kestro::test
