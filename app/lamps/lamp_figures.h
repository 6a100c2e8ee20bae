// What the button test knows of one button, as the tooltip of its lamp says
// it: its presses, their lengths, its bounces, whom it is never pressed
// without.
#pragma once

#include <QString>

namespace kestro {

class ButtonTest;

// Button b, 1 … 128: one sentence a line.
QString lampFigures(const ButtonTest& test, int b);

} // namespace kestro
