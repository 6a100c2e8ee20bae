#include "sim/demo_boards.h"

#include "windows/joystick_name.h"

#include <algorithm>

namespace kestro::sim {

namespace {
constexpr int kButtons = 128;
constexpr int kButtonBytes = 16;
constexpr std::size_t kReportLength = 17;
// A board that is not the open one is not read: its reports would pile up
// without end.
constexpr std::size_t kMaxQueued = 8;
// Versions from 1.3 admit every setting and the self test.
constexpr std::uint16_t kNewestVersion = 0x0103;
constexpr std::uint16_t kOlderVersion = 0x0101;
// The window's poll interval: every tick sees every lamp change.
constexpr std::chrono::milliseconds kEveryLampStep{50};

// The demo boards are joysticks of 128 buttons as this system would show
// them: on Linux with the 80 key codes of Debian 12's kernel; on Windows
// the older one under a name Windows kept from another board with its IDs.
GameView demoGames(const Board& board, bool older) {
    GameView view;
#ifdef _WIN32
    view.system = GameView::System::Windows;
    view.productName = "Kestro 128";
    view.keptName = older ? "Kestro 64" : view.productName;
    view.keptNameKey = windows_hid::joystickNameKey(board.vendorId, board.productId);
#else
    (void)board;
    (void)older;
    constexpr int kSeenByGames = 80;
    view.system = GameView::System::Linux;
    view.inputDevice = true;
    view.buttons.assign(kButtons, false);
    std::fill(view.buttons.begin(), view.buttons.begin() + kSeenByGames, true);
    view.eventNode = "/dev/input/event7";
    view.eventNodeReadable = true;
#endif
    return view;
}

void press(std::vector<std::uint8_t>& report, int button) {
    report[1 + static_cast<std::size_t>(button / 8)] |=
        static_cast<std::uint8_t>(1u << (button % 8));
}
} // namespace

std::vector<std::uint8_t> runningLight(int step) {
    std::vector<std::uint8_t> report(kReportLength, 0);
    for (int tail = 0; tail < 3; ++tail)
        press(report, (step + tail) % kButtons);
    return report;
}

std::vector<std::uint8_t> fallingRow(int step) {
    std::vector<std::uint8_t> report(kReportLength, 0);
    report[1 + static_cast<std::size_t>(step % kButtonBytes)] = 0xFF;
    return report;
}

std::vector<std::uint8_t> everyLamp(int step) {
    std::vector<std::uint8_t> report(kReportLength, 0);
    if (step % 2 == 0)
        std::fill(report.begin() + 1, report.end(), std::uint8_t{0xFF});
    return report;
}

const std::array<DemoBoard, 2>& demoBoards() {
    static const std::array<DemoBoard, 2> boards{{
        {u"KD-0001", kOlderVersion, fallingRow, true},
        {u"KD-0002", kNewestVersion, runningLight, false},
    }};
    return boards;
}

DemoBoards::DemoBoards(SimPlatform& sim) : sim_(sim) {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        Board board = saneBoard(demoBoards()[i].serial);
        board.versionNumber = demoBoards()[i].version;
        board.games = demoGames(board, board.versionNumber == kOlderVersion);
        ids_[i] = sim_.plug(std::move(board));
        sim_.queueInputReport(ids_[i], demoBoards()[i].pattern(0));
    }
}

void DemoBoards::advanceTo(std::chrono::milliseconds elapsed) {
    const bool present = elapsed % kDemoPlugCycle < kDemoPlugCycle - kDemoAway;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (demoBoards()[i].comesAndGoes && sim_.plugged(ids_[i]) != present)
            setPlugged(i, present);
    }
    const long long step = elapsed / this->step();
    if (step == step_)
        return;
    step_ = step;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        const ButtonPattern pattern =
            everyLamp_ && !demoBoards()[i].comesAndGoes ? everyLamp : demoBoards()[i].pattern;
        if (sim_.plugged(ids_[i]) && sim_.board(ids_[i]).inputReports.size() < kMaxQueued)
            sim_.queueInputReport(ids_[i], pattern(static_cast<int>(step % kButtons)));
    }
}

std::chrono::milliseconds DemoBoards::step() const {
    return everyLamp_ ? kEveryLampStep : kDemoStep;
}

void DemoBoards::setPlugged(std::size_t i, bool plugged) {
    if (plugged) {
        ids_[i] = sim_.plug(away_[i]);
        return;
    }
    // Settings live in the board: what the user wrote to it is kept for when
    // it comes back, but not the reports it had queued.
    away_[i] = sim_.board(ids_[i]);
    away_[i].inputReports.clear();
    away_[i].firmware.received.clear();
    sim_.unplug(ids_[i]);
}

} // namespace kestro::sim
