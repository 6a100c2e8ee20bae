// Windows' way of saving over a file, against a folder whose calls fail as
// each case says: ReplaceFileW leaving the old file in place or aside with
// the new one unmoved, another program deleting the old file or holding it
// for a moment, and the kinds of reparse point. The only copy of either text is never deleted,
// and every file left over is named.
#include "config/windows_replace.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace kestro::test {
namespace {

namespace fs = std::filesystem;
using Errors = std::vector<std::uint32_t>; // the last one repeats

// Files by their part in the replace: "target", "temp", "backup".
class FaultyFolder final : public WinFileCalls {
public:
    WinFileFacts facts(const fs::path& path) override {
        WinFileFacts facts = role(path) == "target" ? old : WinFileFacts{};
        facts.exists = files.count(role(path)) > 0;
        return facts;
    }
    std::uint32_t writeNew(const fs::path& path, const std::string& text) override {
        files[role(temp = path)] = text;
        return 0;
    }
    // With the effects Windows documents for each of its errors. 1176 leaves
    // both files under their names where a backup name was given, and drops
    // the old one where none was; 1177 leaves the old one under the backup
    // name. ERROR_FILE_NOT_FOUND: another program deleted the old file first.
    std::uint32_t replace(const fs::path&, const fs::path&, const fs::path& aside) override {
        const std::uint32_t error = next(replaceErrors);
        if (error == 0 || error == kWinUnableToMoveReplacement2)
            rename("target", role(backup = aside));
        if ((error == kWinUnableToMoveReplacement && aside.empty()) || error == kFileNotFound)
            files.erase("target");
        return error == 0 ? rename("temp", "target") : error;
    }
    std::uint32_t move(const fs::path&, const fs::path&) override {
        const std::uint32_t error = next(moveErrors);
        return error == 0 ? rename("temp", "target") : error;
    }
    std::uint32_t remove(const fs::path& path) override { return files.erase(role(path)) ? 0 : 2; }
    void pause() override {}
    std::string reason(std::uint32_t error) override { return "error " + std::to_string(error); }

    std::string role(const fs::path& path) const {
        return path == temp ? "temp" : path == backup ? "backup" : "target";
    }
    std::uint32_t rename(const std::string& from, const std::string& to) {
        files[to] = files.extract(from).mapped();
        return 0;
    }
    static std::uint32_t next(Errors& errors) {
        const std::uint32_t error = errors.empty() ? 0 : errors.front();
        if (errors.size() > 1)
            errors.erase(errors.begin());
        return error;
    }

    static constexpr std::uint32_t kFileNotFound = 2;
    WinFileFacts old;
    Errors replaceErrors, moveErrors;
    fs::path temp, backup;
    std::map<std::string, std::string> files{{"target", "old"}};
};

// How the folder's calls fail; what each name holds afterwards, and how
// the message begins.
using Fault = std::tuple<WinFileFacts, Errors, Errors, std::string, std::string>;

class WindowsReplace : public ::testing::TestWithParam<Fault> {};

TEST_P(WindowsReplace, NeverDeletesTheOnlyCopyAndNamesWhatItLeaves) {
    FaultyFolder folder;
    std::string left, begins;
    std::tie(folder.old, folder.replaceErrors, folder.moveErrors, left, begins) = GetParam();
    const auto failed = replaceThrough(folder, "C:/panel/target", "new");
    const std::string said = failed ? english(*failed) : "";
    EXPECT_EQ(said.substr(0, begins.size()), begins);
    EXPECT_EQ(failed.has_value(), !begins.empty());
    std::string held;
    for (const auto& [role, text] : folder.files) {
        held += (held.empty() ? "" : " ") + role + "=" + text;
        if (role != "target") { // named, so the user can find it
            EXPECT_NE(said.find((role == "temp" ? folder.temp : folder.backup).filename().string()),
                      std::string::npos);
        }
    }
    EXPECT_EQ(held, left);
}

const WinFileFacts kPlain{true, 0x20, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsReplace,
    ::testing::Values(
        Fault{kPlain, {1176}, {}, "target=old", "error 1176"}, // the old file still in place
        Fault{kPlain, {2}, {}, "target=new", ""},
        Fault{kPlain, {2}, {5}, "temp=new", "error 5; the old file is gone, and the new one"},
        Fault{kPlain, {1177}, {}, "target=new", ""},
        Fault{kPlain, {1177}, {32}, "backup=old temp=new", "error 32; the new file is kept as"},
        Fault{kPlain, {32, 32, 0}, {}, "target=new", ""},           // a scanner, for a moment
        Fault{{true, 0x420, 0x9000601A}, {}, {}, "target=new", ""}, // a cloud placeholder
        Fault{{true, 0x410, 0xA0000003}, {}, {}, "target=old", "it is a symbolic link"}));

} // namespace
} // namespace kestro::test
