// What games will see of a board, as list and show print it: the system's
// facts and the verdict worded in config/.
#pragma once

#include "cli/json_output.h"
#include "config/game_sight.h"

#include <string>

namespace kestro::cli {

struct BoardGames {
    GameView view;
    GameSight sight;
};

// Asks the system only; the board hears nothing of it.
BoardGames gamesOf(HidPlatform& platform, const std::string& path, const HidAttributes& attributes);

// Null where the system tells nothing.
Json gamesJson(const BoardGames& games);

} // namespace kestro::cli
