// The verdict on what games see: the line's words and the lamps marked, for
// each thing the system can tell of a board.
#include "config/game_sight.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace kestro {
namespace {

GameView linuxView(int declared, std::initializer_list<std::pair<int, int>> seen,
                   bool readable = true) {
    GameView view;
    view.system = GameView::System::Linux;
    view.inputDevice = true;
    view.buttons.assign(static_cast<std::size_t>(declared), false);
    for (const auto& [first, last] : seen)
        for (int b = first; b <= last; ++b)
            view.buttons[static_cast<std::size_t>(b - 1)] = true;
    view.eventNode = "/dev/input/event5";
    view.eventNodeReadable = readable;
    return view;
}

GameView windowsView(std::string kept) {
    GameView view;
    view.system = GameView::System::Windows;
    view.keptName = std::move(kept);
    view.keptNameKey = "HKCU\\K";
    view.productName = "Kestro 128";
    return view;
}

TEST(GameSight, SaysWhatGamesSeeAndMarksTheButtonsTheyDoNot) {
    GameView noInput = linuxView(128, {});
    noInput.inputDevice = false;
    const std::string cut =
        "Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).";
    const std::string windows = "DirectInput games see buttons 1–128, the Game Controllers panel "
                                "shows only 1–32, and XInput games see none.";
    struct Case {
        const char* name;
        GameView view;
        std::string said;
        std::size_t hidden;
    };
    const Case cases[] = {
        {"nothing told", GameView{}, "", 0},
        {"no input device", noInput, "No game sees this board: the system made no joystick of it.",
         128},
        // A board whose report shows no button keeps its lamps, none seen.
        {"no button found", linuxView(0, {}), "Games see none of the board's 128 buttons.", 128},
        {"cut at 80", linuxView(128, {{1, 80}}), cut, 48},
        {"a board of 32", linuxView(32, {{1, 32}}), "Games see all 32 buttons.", 96},
        {"gaps", linuxView(128, {{1, 16}, {33, 80}}),
         "Games see 64 of the board's 128 buttons: 1–16 and 33–80.", 64},
        {"node unreadable", linuxView(128, {{1, 80}}, false),
         "Games you run cannot read /dev/input/event5, the node that carries the buttons. " + cut,
         48},
        {"windows, own name", windowsView("Kestro 128"), windows, 0},
        {"windows, kept name", windowsView("Old Panel"),
         "Windows names this board “Old Panel”, the name it kept from the first board it saw "
         "with these IDs. " +
             windows,
         0},
    };
    for (const Case& c : cases) {
        const GameSight sight = judgeGames(c.view);
        EXPECT_EQ(englishSentences(sight.said), c.said) << c.name;
        EXPECT_EQ(sight.hidden.count(), c.hidden) << c.name;
    }
    const std::string fix = englishSentences(judgeGames(windowsView("Old Panel")).more);
    EXPECT_NE(fix.find("reg delete \"HKCU\\K\" /f"), std::string::npos) << fix;
}

} // namespace
} // namespace kestro
