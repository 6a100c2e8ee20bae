// What the status line suggests while no board is open: how the system
// shows a Kestro board, and how to look around without one.
#pragma once

#include "config/user_text.h"

namespace kestro {

// "No Kestro board found: plug one in." with the board's USB IDs as the
// system's own tool shows them, and kestro-demo.
UserText noBoardHelp();

} // namespace kestro
