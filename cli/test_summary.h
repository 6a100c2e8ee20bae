// kestroctl monitor --summary: the button test's tally at the end, as a text
// table for people or one JSON object for scripts.
#pragma once

#include "config/button_test.h"

#include <ostream>

namespace kestro::cli {

void printTestSummary(const ButtonTest& test, double seconds, bool json, std::ostream& out);

} // namespace kestro::cli
