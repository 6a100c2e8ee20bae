#include "config/game_sight.h"

#include <algorithm>

namespace kestro {

namespace {

// How many buttons games see, and which: the first k of them, or another set.
struct SeenSet {
    int count = 0;
    int declared = 0;
    bool leading = false; // the buttons seen are 1 … count
};

// Per button the board declares, whether games see it. A board that
// declares no button in its report still has its lamps, none of them seen.
std::vector<bool> declaredButtons(const GameView& view) {
    return view.buttons.empty() ? std::vector<bool>(kTestedButtons, false) : view.buttons;
}

SeenSet seenOf(const std::vector<bool>& buttons) {
    SeenSet seen;
    seen.declared = static_cast<int>(buttons.size());
    seen.count = static_cast<int>(std::count(buttons.begin(), buttons.end(), true));
    seen.leading =
        std::all_of(buttons.begin(), buttons.begin() + seen.count, [](bool b) { return b; });
    return seen;
}

UserText seenSentence(const std::vector<bool>& buttons, const SeenSet& seen) {
    // The board's count decides the form of "buttons", whatever games see.
    if (seen.count == seen.declared)
        return KESTRO_TEXT_N("GameSight", "Games see all %n buttons.", "Games see all %n buttons.")
            .n(seen.declared);
    if (seen.count == 0)
        return KESTRO_TEXT_N("GameSight", "Games see none of the board's %n buttons.",
                             "Games see none of the board's %n buttons.")
            .n(seen.declared);
    if (seen.leading)
        return KESTRO_TEXT("GameSight",
                           "Games see buttons 1–%1 of %2 (the Linux joystick interface stops "
                           "at %1).")
            .arg(seen.count)
            .arg(seen.declared);
    return KESTRO_TEXT_N("GameSight", "Games see %1 of the board's %n buttons: %2.",
                         "Games see %1 of the board's %n buttons: %2.")
        .n(seen.declared)
        .arg(seen.count)
        .arg(buttonRanges(buttons, true));
}

void judgeLinux(const GameView& view, GameSight& sight) {
    if (!view.inputDevice) {
        sight.said.push_back(KESTRO_TEXT(
            "GameSight", "No game sees this board: the system made no joystick of it."));
        sight.more.push_back(KESTRO_TEXT(
            "GameSight", "Games read buttons from an input device that the kernel makes of a "
                         "joystick or gamepad, and it made none of this board. Only programs that "
                         "read the board's HID node, as this one does, see its buttons."));
        sight.hidden.set();
        return;
    }
    const std::vector<bool> buttons = declaredButtons(view);
    const SeenSet seen = seenOf(buttons);
    sight.said.push_back(seenSentence(buttons, seen));
    for (std::size_t k = 0; k < sight.hidden.size(); ++k)
        sight.hidden[k] = k >= buttons.size() || !buttons[k];
    if (seen.count < seen.declared)
        sight.more.push_back(
            KESTRO_TEXT("GameSight",
                        "Buttons %1 have no key code in the board's input device, so no program "
                        "that reads joysticks (games, SDL, evdev, joydev) sees them; only "
                        "programs that read the board's HID node do, as this one does.")
                .arg(buttonRanges(buttons, false)));
    else
        sight.more.push_back(
            KESTRO_TEXT("GameSight", "Every button has a key code in the board's input device."));
    if (view.eventNode.empty())
        return;
    if (view.eventNodeReadable) {
        sight.more.push_back(
            KESTRO_TEXT("GameSight", "Games read them through %1, which you may read.")
                .arg(view.eventNode));
        return;
    }
    // Nothing reaches the user's own games: that comes first.
    sight.said.insert(
        sight.said.begin(),
        KESTRO_TEXT("GameSight", "Games you run cannot read %1, the node that carries the buttons.")
            .arg(view.eventNode));
    sight.more.push_back(
        KESTRO_TEXT("GameSight",
                    "The system lets only some users read %1: start the game from the desktop "
                    "you are logged in at, or have the administrator give you the node's group.")
            .arg(view.eventNode));
}

void judgeWindows(const GameView& view, GameSight& sight) {
    sight.said.push_back(KESTRO_TEXT("GameSight",
                                     "DirectInput games see buttons 1–128, the Game Controllers "
                                     "panel shows only 1–32, and XInput games see none."));
    sight.more.push_back(KESTRO_TEXT(
        "GameSight",
        "Windows hands a joystick's first 128 buttons to games through DirectInput. Its "
        "Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and "
        "up look dead there while games see them. XInput is for gamepads of the Xbox "
        "kind only."));
    if (view.keptName.empty() || view.keptName == view.productName)
        return;
    // What games call the board on this machine comes before what holds on
    // every one.
    sight.said.insert(sight.said.begin(),
                      KESTRO_TEXT("GameSight", "Windows names this board “%1”, the name it kept "
                                               "from the first board it saw with these IDs.")
                          .arg(view.keptName));
    sight.more.push_back(
        KESTRO_TEXT("GameSight",
                    "To have it shown by its own name again, delete the key %1 (in regedit, or "
                    "with reg delete \"%1\" /f) and plug the board in again.")
            .arg(view.keptNameKey));
}

} // namespace

GameSight judgeGames(const GameView& view) {
    GameSight sight;
    sight.known = view.system != GameView::System::Unknown;
    if (view.system == GameView::System::Linux)
        judgeLinux(view, sight);
    else if (view.system == GameView::System::Windows)
        judgeWindows(view, sight);
    return sight;
}

UserText buttonRanges(const std::vector<bool>& buttons, bool which) {
    std::vector<int> numbers;
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k] == which)
            numbers.push_back(static_cast<int>(k) + 1);
    return listed(numberRuns(numbers));
}

std::string englishSentences(const std::vector<UserText>& each) {
    return english(sentences(each));
}

} // namespace kestro
