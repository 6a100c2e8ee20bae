// The poll tick without the toolkit: read the queued input reports, hand each
// to the button test, light the lamps whose button byte changed, and give the
// board up and look for one again when it stops answering. The window's timer drives it; tests and
// the fuzz target drive the very same code without a window.
#pragma once

#include "config/board_tests.h"
#include "config/button_test.h"
#include "config/config_session.h"
#include "config/games_watch.h"
#include "device_link.h"
#include "input_report.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestro {

inline constexpr int kLastButtonByteEntries = 21;
// Outside 0…255, so the first report paints every lamp.
inline constexpr std::int16_t kNeverSeen = 999;
// Reads of one tick at most: more than a board's whole queue holds, so that
// a board sending faster than we read cannot keep a tick busy.
inline constexpr int kMaxReadsPerTick = 32;
// While the system tells of arrivals and there is nothing to find, the loop
// rests and each of its ticks, this far apart, walks once: news a monitor
// never gives cannot keep a plugged board unfound.
inline constexpr int kRestIntervalMs = 5000;

// The window as the poll tick sees it.
class PollView {
public:
    virtual ~PollView() = default;
    // Lamp k (0…127) shows button k + 1 pressed or released.
    virtual void setLamp(int k, bool pressed) = 0;
    virtual void setText2(const std::string& text) = 0;
    // Leaves a running timer alone when the interval is already in force.
    virtual void setPollInterval(int milliseconds) = 0;
    // Lamp k's marks: its button was pressed since the test began; it bounced.
    virtual void setLampMarks(int k, bool tried, bool bounced) = 0;
    // The test's one line: how many buttons were tried, what was lost.
    virtual void setButtonTestLine(const UserText& text) = 0;
    // The reports measured a press of the button of lamp k: how long it lasted.
    virtual void pressMeasured(int k, PressLength length) {
        (void)k;
        (void)length;
    }
};

class PollLoop {
public:
    PollLoop(DeviceLink& link, ConfigSession& session, PollView& view);

    // The start-up steps that belong to the loop, in Form_Load's order.
    void fillBitMask();
    void forgetButtonBytes() { lastButtonBytes.fill(kNeverSeen); }
    // Scan, open, refresh: what start-up and a tick without a board do.
    void searchForBoard();

    void PollDevice();

    // Whether the system tells of arrivals (devicesChanged). While it does
    // and nothing is open or to open, the loop rests.
    void setArrivalsReported(bool reported) { arrivalsReported_ = reported; }
    // The system says HID interfaces came or went: a board is looked for at
    // once, or the serial list follows while one is open.
    void devicesChanged();

    const ButtonTest& buttonTest() const { return test_; }
    // What games received of the open board's presses since the test began.
    const GamesReceived& gamesReceived() const { return games_.received(); }
    // The serial number of the board the test belongs to; empty before one.
    const std::string& testedSerial() const { return testedSerial_; }
    // Clears the tried and bounce marks and every count of the test.
    void resetButtonTest();

    std::array<std::uint16_t, 8> bitMask{};
    std::array<std::int16_t, kLastButtonByteEntries> lastButtonBytes{};

private:
    // Every report waiting goes to the test, the newest is shown; how the
    // reads went.
    ReadOutcome takeReports();
    // The test belongs to one board: the same board back after a loss (a
    // replug while wiring) keeps its marks, another board shows its own,
    // kept from when it was open last; one with the same serial number
    // starts afresh.
    void startTestFor(const std::string& serial, const std::string& path);
    // The lamps and the test line show the test of serial from now on.
    void showTestOf(const std::string& serial);
    bool isTestedBoard(const std::string& serial, const std::string& path) const;
    void showButtonBytes(const ButtonBytes& bytes);
    void paintLamps(const ButtonBytes& bytes);
    void showButtonTest();
    // Reads what games received of the open board beside it, from its
    // first tick on, and says it when it changed.
    void watchGames();
    void showGamesReceived();
    // The lamps no longer show the board that went.
    void forgetBoard();
    void loseBoard();
    bool nothingToFind() const;
    // Slows the ticks to kRestIntervalMs while there is nothing to find,
    // and brings back the pace of before when there is.
    void restWhileNothingToFind();
    void pace(int milliseconds);

    DeviceLink& link_;
    ConfigSession& session_;
    PollView& view_;
    bool arrivalsReported_ = false;
    bool resting_ = false;
    // The interval the loop keeps while it does not rest.
    int pace_ = kPollIntervalMs;

    BoardTests tests_;
    ButtonTest& test_ = tests_.shown();
    std::string testedSerial_;
    std::string testedPath_;
    // Where boards with the tested one's serial number were listed beside
    // it: each of them is another board.
    std::set<std::string> besideTested_;
    std::vector<ReportTime> arrivals_;
    // The buttons of the newest report; the lamps may show more, for a
    // press that came and went within the tick stays lit for one tick.
    ButtonBytes held_{};
    bool showingMoreThanHeld_ = false;
    // The losses the test line says, and how sure it is of them.
    std::uint64_t testLineLost_ = 0;
    LossCount testLineLostHow_ = LossCount::Exact;
    GamesWatch games_;
    bool gamesOpened_ = false;
    std::uint64_t gamesShown_ = 0;
};

} // namespace kestro
