// The button test's report as a PDF, from a program without the toolkit:
// the test goes, written out whole, to the window's program, which draws the
// PDF with the same pages as its own report dialog saves, and ends. One
// renderer for both; kestroctl keeps free of the toolkit.
#pragma once

#include "config/button_test_state.h"

#include <filesystem>
#include <ostream>

namespace kestro::cli {

// kestro-setup beside the running program, where both are installed; empty
// where the system does not say where the program is.
std::filesystem::path rendererBeside();

// Writes the PDF of test to out through renderer (kestro-setup). False with
// the reason on err: the renderer is not installed, or it failed and said why.
// The test is handed over in a file of its own, removed afterwards.
bool writeReportPdf(const ButtonTest& test, const ReportSubject& subject,
                    const std::filesystem::path& out, const std::filesystem::path& renderer,
                    std::ostream& err);

} // namespace kestro::cli
