// A button test handed whole to another program: kestroctl, which has no
// toolkit, gives its test to the window's program to lay out as a PDF. The
// figures, the edges kept and the counts of press lengths go across, so that
// the verdicts and traces drawn there are the ones the test made here.
#pragma once

#include "config/button_test.h"
#include "config/button_test_report.h"
#include "config/contact_trace.h"
#include "config/user_text.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// What a shared report says beside the test's own figures.
struct ReportSubject {
    TestedBoard board;
    // When the report was made, by the wall clock.
    std::chrono::system_clock::time_point made;
    // What games see of the board, in sentences, as its games line says it.
    std::vector<UserText> games;
    // Whose press lengths the histogram shows.
    TracedContact lengthsOf{1, 0};
};

// The test and its subject as one JSON document.
std::string buttonTestState(const ButtonTest& test, const ReportSubject& subject);

struct ReadTestState {
    std::unique_ptr<ButtonTest> test;
    ReportSubject subject;
};

// The test and subject back from buttonTestState()'s text; nothing where the
// text is not one (cut short, another program's file, figures out of range).
std::optional<ReadTestState> readButtonTestState(std::string_view text);

} // namespace kestro
