// What games will see of a board: what the system tells of it (GameView),
// judged and worded once for the window and kestroctl. Only the system is
// asked; the board never hears of it.
#pragma once

#include "config/button_test.h"
#include "config/user_text.h"
#include "hid_platform.h"

#include <bitset>
#include <string>
#include <vector>

namespace kestro {

struct GameSight {
    // False where the system tells nothing: then nothing is said or marked.
    bool known = false;
    // Whole sentences, the most important first: how many buttons games
    // see, and what keeps them from the user where something does.
    std::vector<UserText> said;
    // For whoever asks for more (the line's tooltip, kestroctl): why, and
    // what to do about it.
    std::vector<UserText> more;
    // Bit n - 1 set: no game sees button n.
    std::bitset<kTestedButtons> hidden;
    // Bit n - 1 set: button n was pressed while the test ran and games
    // received none of its presses.
    std::bitset<kTestedButtons> neverReached;
};

GameSight judgeGames(const GameView& view);

// The buttons whose entry in buttons is `which`, as ranges of their numbers:
// "1–16 and 33–80".
UserText buttonRanges(const std::vector<bool>& buttons, bool which);

// The sentences one after the other, in English.
std::string englishSentences(const std::vector<UserText>& sentences);

} // namespace kestro
