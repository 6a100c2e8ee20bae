// The window's program drawing a report for kestroctl, which has no
// toolkit: `kestro-setup --render-report STATE OUT` reads the test kestroctl
// ran (STATE) and writes its PDF to OUT, without a window or a display, and
// ends. Not listed in --help: only kestroctl calls it.
#pragma once

#include <optional>

namespace kestro {

// The exit status where the command line asks for a report, nothing
// otherwise: the program then starts as it always does.
std::optional<int> renderReportIfAsked(int argc, char** argv);

} // namespace kestro
