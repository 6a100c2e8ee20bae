// What the button test's figures say of the wiring, in sentences a builder
// can act on: buttons never pressed alone, encoder steps against the turn,
// pulses too short for a game, bounces, or that nothing was found and on
// what figures. Each judges by its entry of kTestThresholds.
#pragma once

#include "config/button_test.h"
#include "config/user_text.h"

#include <vector>

namespace kestro {

enum class VerdictKind { NeverAlone, AgainstTheTurn, TooShort, Bounce, NoFault };

struct Verdict {
    VerdictKind kind;
    std::vector<int> buttons;  // the buttons it speaks of, 1 … 128
    std::vector<int> encoders; // the encoders it speaks of, 1 … 16
    UserText text;
};

// Faults first, in the order of VerdictKind; without any, one NoFault.
std::vector<Verdict> wiringVerdicts(const ButtonTest& test);

// "never_alone", "against_the_turn", "too_short", "bounce", "no_fault".
const char* verdictName(VerdictKind kind);

// The shortest pulse width of the board's list that a game reading its
// buttons once a frame cannot miss, in milliseconds.
int gameSafePulseWidthMs();

} // namespace kestro
