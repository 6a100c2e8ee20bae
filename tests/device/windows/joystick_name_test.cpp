// The name Windows keeps for a joystick's vendor and product ID, read from
// the user's registry as the backend reads it (Wine's registry has the same
// keys), worded, and cleared by the very command the words give.
#include "config/game_sight.h"
#include "windows/joystick_name.h"
#include "windows/windows_hid_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <windows.h>

namespace kestro {
namespace {

TEST(JoystickName, TheNameWindowsKeptIsShownWithTheCommandThatClearsIt) {
    // IDs no board of the range has, so that a real one is left alone.
    const HidAttributes ids{0, 0x3A4F, 0x11FE, 0};
    const std::string subkey = windows_hid::joystickNameSubkey(ids.VendorID, ids.ProductID);
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t kept[] = L"Old Panel \u00FC";
    ::RegSetValueExW(key, L"OEMName", 0, REG_SZ, reinterpret_cast<const BYTE*>(kept), sizeof kept);
    ::RegCloseKey(key);

    WindowsHidPlatform platform;
    const GameView view = platform.gameView("", ids);
    EXPECT_EQ(view.keptName, "Old Panel \xC3\xBC");
    const GameSight sight = judgeGames(view);
    EXPECT_NE(englishSentences(sight.said).find("Windows names this board “Old Panel ü”"),
              std::string::npos);
    const std::string command = "reg delete \"" + view.keptNameKey + "\" /f";
    EXPECT_NE(englishSentences(sight.more).find(command), std::string::npos);

    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(platform.gameView("", ids).keptName, "");
}

} // namespace
} // namespace kestro
