// Each board's button test for as long as the program runs, by serial
// number: a board opened again finds its test as it was left, and a reset
// clears only the test shown. The test shown stays one object, so that
// whoever reads it (the lamps, the report) follows a switch of board.
#pragma once

#include "config/button_test.h"

#include <map>
#include <string>

namespace kestro {

class BoardTests {
public:
    enum class Shown {
        Same,    // the board's test was shown already
        Resumed, // the board's test, kept from when it was shown last
        New,     // the board had none: its test begins
    };

    ButtonTest& shown() { return shown_; }
    const ButtonTest& shown() const { return shown_; }
    // Whose test is shown; empty before the first board.
    const std::string& serial() const { return serial_; }
    bool anyShown() const { return anyShown_; }

    // Shows the test of the board with serial, keeping the one shown so far
    // for its own board. Whoever is told of measured presses is told of
    // the test shown.
    Shown showFor(const std::string& serial);
    // Another board has the shown board's serial number: it starts afresh.
    void restartShown() { shown_.reset(); }

private:
    ButtonTest shown_;
    std::string serial_;
    bool anyShown_ = false;
    std::map<std::string, ButtonTest> kept_;
};

} // namespace kestro
