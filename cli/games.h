// What games will see of a board, as list and show print it: the system's
// facts and the verdict worded in config/.
#pragma once

#include "cli/json_output.h"
#include "config/game_sight.h"
#include "config/games_watch.h"

#include <string>

namespace kestro::cli {

struct BoardGames {
    GameView view;
    GameSight sight;
};

// Asks the system only; the board hears nothing of it.
BoardGames gamesOf(HidPlatform& platform, const std::string& path, const HidAttributes& attributes);

// What the system says games see, and what they received while watched.
GameSight measuredSight(const GamesWatch& watch);

// Null where the system tells nothing.
Json gamesJson(const BoardGames& games);

// monitor --games: what games received of the board's presses, in the
// window's words. A line at `seconds` each time the measured sentence
// changes, and the figures at the end.
class GamesReport {
public:
    GamesReport(std::ostream& out, bool json) : out_(out), json_(json) {}
    void live(const GamesWatch& watch, double seconds);
    void figures(const GamesWatch& watch, double seconds);

private:
    std::ostream& out_;
    bool json_;
    std::string said_;
};

} // namespace kestro::cli
