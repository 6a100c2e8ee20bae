// The two ways the program reads a board's presses, for the press figure
// and the kernel tests: as the window's poll tick reads them, and through
// `kestroctl monitor --json`. Each keeps button 1's changes with their
// times, and the losses the program said.
#pragma once

#include "hid_platform.h"
#include "paced_board.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kestro::test {

struct Seen {
    ReportTime at;
    bool pressed;
};

struct Reading {
    std::vector<Seen> changes;
    std::uint64_t lost = 0;
    bool lostEstimated = false;
    bool lostPossible = false;
    std::uint64_t bounces = 0;
    std::uint64_t reports = 0;

    void take(bool pressed, ReportTime at);
};

// Opens the board, sets ready, and reads it with a tick every 50 ms until
// done, and once more 200 ms later; false when the board cannot be opened.
bool readAsTheWindow(const PacedBoard& board, std::atomic<bool>& ready,
                     const std::atomic<bool>& done, Reading& reading);
// Runs `kestroctl monitor --json --summary` for `seconds`, and sets ready
// once it says it watches the board. Its times count from its own start,
// which is put where this call began: they are compared by differences.
bool readAsMonitor(const std::string& kestroctl, const PacedBoard& board, double seconds,
                   std::atomic<bool>& ready, Reading& reading);

// One play of a script on a board, read one way, with a witness beside it.
struct PressRun {
    PlayedBoard sent;
    std::vector<SentReport> witnessed;
    std::uint64_t witnessedReports = 0;
    Reading reading;
    // Empty when the board was played and read; else what went wrong.
    std::string error;
};

// The firmware plays from a real-time thread (on the guest's one emulated
// CPU a board's looks must come on time whatever the host does) while the
// program reads: through kestroctl monitor when `kestroctl` is given, as
// the window's tick otherwise.
// The play begins `lead` after the reader has opened the board.
PressRun playAndRead(PacedBoard& board, const PlayScript& script, std::chrono::milliseconds period,
                     bool streams, const std::string& kestroctl = {},
                     std::chrono::milliseconds lead = std::chrono::milliseconds(100));

} // namespace kestro::test
