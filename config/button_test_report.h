// The button test's figures as text: the window's one line, lengths in
// milliseconds, and the CSV that the window's report saves. Independent of the
// system's locale, so that a saved file reads the same everywhere.
#pragma once

#include "config/button_test.h"
#include "config/user_text.h"

#include <chrono>
#include <string>
#include <string_view>

namespace kestro {

// "37 of 128 buttons tried", and the reports lost when there were any.
UserText buttonTestLine(const ButtonTest& test);

// "37 of 128 buttons tried, 52 presses, 1 bounce, 610 reports, 0 lost": the
// whole tally in one line, as the window's report and kestroctl's summary
// head it.
UserText buttonTestTally(const ButtonTest& test);

// "41.250" for decimals 3: never a comma, whatever the locale.
std::string millisecondsText(PressLength length, int decimals);

// "1:2", "off", or nothing while the mode is unknown.
UserText encoderModeText(const EncoderFigures& encoder);

// Why button b's presses have no length, where none has one: "held when
// the test began", "still held" and the like; empty otherwise.
UserText lengthUnknownText(const ButtonTest& test, int b);

// The board a test belongs to, its serial number, version and product in
// UTF-8; no serial while no board was tested.
struct TestedBoard {
    std::string serial;
    std::string version;
    std::string product;
};

// "2026-05-04T12:02:11Z": a time that reads the same in every time zone.
std::string utcTimeText(std::chrono::system_clock::time_point time);

// One header, one total row naming the board and the times, one row per
// verdict, then one per button and one per encoder.
std::string buttonTestCsv(const ButtonTest& test, const TestedBoard& board,
                          std::chrono::system_clock::time_point saved);

// "KD-0002-test-2026-05-04.csv", with what no file system takes in a name
// written as "_".
std::string testCsvFileName(const std::string& serial, std::string_view date);
// "KD-0002-test-2026-05-04.pdf", the same way.
std::string testPdfFileName(const std::string& serial, std::string_view date);

} // namespace kestro
