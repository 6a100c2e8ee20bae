// The button test's figures as text: the window's one line, lengths in
// milliseconds, and the CSV that the window's report saves. Independent of the
// system's locale, so that a saved file reads the same everywhere.
#pragma once

#include "config/button_test.h"

#include <string>

namespace kestro {

// "37 of 128 buttons tried", and the reports lost when there were any.
std::string buttonTestLine(const ButtonTest& test);

// "37 of 128 buttons tried, 52 presses, 1 bounce, 610 reports, 0 lost": the
// whole tally in one line, as the window's report and kestroctl's summary
// head it.
std::string buttonTestTally(const ButtonTest& test);

// "41.250" for decimals 3: never a comma, whatever the locale.
std::string millisecondsText(PressLength length, int decimals);

// "1:2", "off", or "" while the mode is unknown.
std::string encoderModeText(const EncoderFigures& encoder);

// One header, one total row, one row per button and one per encoder.
std::string buttonTestCsv(const ButtonTest& test);

} // namespace kestro
