// The games' side of a simulated board: the button changes its reports
// carry, for the buttons the board's game view says games see, as a
// kernel's input device would hand them to a game.
#pragma once

#include "sim/sim_platform.h"

namespace kestro::sim {

// Keeps for the board's games each change between its last queued report
// and this one (report ID first) that they receive.
void deliverToGames(Board& board, const std::vector<std::uint8_t>& report, ReportTime at);

} // namespace kestro::sim
