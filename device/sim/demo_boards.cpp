#include "sim/demo_boards.h"

#include "sim/sim_firmware.h"
#include "windows/joystick_name.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace kestro::sim {

namespace {
constexpr std::size_t kReportLength = 17;
// A board that is not the open one is not read: its reports would pile up
// without end.
constexpr std::size_t kMaxQueued = 8;
// A board that plays a timeline is the open one, and may stream at 1 kHz.
constexpr std::size_t kMaxTimelineQueued = 1024;
// Versions from 1.3 admit every setting and the self test.
constexpr std::uint16_t kNewestVersion = 0x0103;
constexpr std::uint16_t kOlderVersion = 0x0101;
// The window's poll interval: every tick sees every lamp change.
constexpr std::chrono::milliseconds kEveryLampStep{50};
// A hand pressing switch after switch.
constexpr int kHandPace = 450;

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
    view.buttons.assign(kBoardButtons, false);
    std::fill(view.buttons.begin(), view.buttons.begin() + kSeenByGames, true);
    view.eventNode = "/dev/input/event7";
    view.eventNodeReadable = true;
#endif
    return view;
}

// The switch a hand presses: a bounce is a press of 2 ms and a gap of 3 ms
// before the press itself; a shorted switch closes its partner too.
void touch(std::vector<DemoTouch>& touches, int at, int button, int length) {
    constexpr int kBouncing = 37;
    constexpr std::array<int, 2> kShorted = {20, 28};
    if (button == kBouncing) {
        touches.push_back({at, button, 2});
        touches.push_back({at + 5, button, length - 5});
        return;
    }
    touches.push_back({at, button, length});
    if (button == kShorted[0] || button == kShorted[1])
        touches.push_back({at, button == kShorted[0] ? kShorted[1] : kShorted[0], length});
}

// Steps of encoder n every 110 ms from `at`; the steps numbered in
// `against` go the other way.
void turn(std::vector<DemoTouch>& touches, int at, int n, bool clockwise, int steps,
          std::initializer_list<int> against = {}) {
    for (int s = 1; s <= steps; ++s) {
        const bool back = std::find(against.begin(), against.end(), s) != against.end();
        touches.push_back({at + 110 * s, 2 * n - (clockwise != back ? 1 : 0), 0});
    }
}
} // namespace

std::vector<DemoTouch> faultyPanel() {
    std::vector<DemoTouch> touches;
    // First the faults, so that a newcomer meets every verdict early: the
    // shorted pair three times, the bouncing switch twice.
    int at = 800;
    for (const int button : {20, 37, 28, 37, 20})
        touch(touches, (at += kHandPace), button, 180);
    // Then the switches B17 … B128 one by one, a few left for the newcomer
    // to try; those from B81 on reach no game on Linux, and their lamps say so.
    for (int button = 17; button <= kBoardButtons; ++button)
        if (button != 41 && button != 58 && button != 77 && button != 90)
            touch(touches, (at += kHandPace), button, 120 + (button * 53) % 150);
    // Encoders, a few milliseconds off the hand's beat: encoder 2 turned
    // cleanly, encoder 5 one way and back, stepping against its turn.
    turn(touches, 14007, 2, true, 10);
    turn(touches, 17013, 5, true, 16, {7, 12});
    turn(touches, 36011, 5, false, 12, {5});
    return touches;
}

std::vector<DemoTouch> cleanPanel() {
    std::vector<DemoTouch> touches;
    // B33 … B128, the last let go before the board leaves at 55 s.
    for (int button = 33; button <= kBoardButtons; ++button)
        touch(touches, 1000 + 550 * (button - 33), button, 150 + (button * 37) % 150);
    turn(touches, 20011, 3, true, 12);
    turn(touches, 23011, 3, false, 12);
    return touches;
}

std::vector<std::uint8_t> everyLamp(int step) {
    std::vector<std::uint8_t> report(kReportLength, 0);
    if (step % 2 == 0)
        std::fill(report.begin() + 1, report.end(), std::uint8_t{0xFF});
    return report;
}

const std::array<DemoBoard, 2>& demoBoards() {
    static const std::array<DemoBoard, 2> boards{{
        {u"KD-0001", kOlderVersion, cleanPanel, true},
        {u"KD-0002", kNewestVersion, faultyPanel, false},
    }};
    return boards;
}

DemoBoards::DemoBoards(SimPlatform& sim) : sim_(sim), origin_(sim.now()) {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        Board board = saneBoard(demoBoards()[i].serial);
        board.versionNumber = demoBoards()[i].version;
        board.games = demoGames(board, board.versionNumber == kOlderVersion);
        if (demoBoards()[i].script == faultyPanel) {
            // Encoders 9 to 16 off, so that B17 … B32 are switches; pulses
            // of 8 ms, too short for a game.
            for (int n = 9; n <= 16; ++n)
                board.firmware
                    .settings[static_cast<std::size_t>(kEncoderModeSetting + 2 * (n - 1))] = 0x00;
            board.firmware.settings[kPulseWidthSetting] = 1;
        }
        ids_[i] = sim_.plug(std::move(board));
        plays_[i].report.assign(kReportLength, 0);
        sim_.queueInputReport(ids_[i], plays_[i].report, origin_);
        makeEdges(i);
    }
    if (const char* seed = std::getenv(kDemoTimelineVariable); seed && *seed)
        playTimeline(std::strtoull(seed, nullptr, 10));
}

void DemoBoards::playTimeline(std::uint64_t seed) {
    timeline_ = makeTimeline(seed);
    timelineReports_ = timeline_->reports();
}

int DemoBoards::pulseMs(std::size_t i) const {
    const Board& board = sim_.plugged(ids_[i]) ? sim_.board(ids_[i]) : away_[i];
    return board.firmware.pulseWidthMs();
}

void DemoBoards::makeEdges(std::size_t i) {
    Play& p = plays_[i];
    p.pulseMs = pulseMs(i);
    p.edges.clear();
    for (const DemoTouch& t : demoBoards()[i].script()) {
        const int length = t.length > 0 ? t.length : p.pulseMs;
        p.edges.push_back({t.at, t.button - 1, true});
        p.edges.push_back({t.at + length, t.button - 1, false});
    }
    // A release before a press at the same moment, so that touches that
    // meet do not merge.
    std::stable_sort(p.edges.begin(), p.edges.end(), [](const Edge& a, const Edge& b) {
        return a.at != b.at ? a.at < b.at : !a.down && b.down;
    });
}

void DemoBoards::queue(std::size_t i, const std::vector<std::uint8_t>& report, long long atMs,
                       std::size_t most) {
    if (sim_.plugged(ids_[i]) && sim_.board(ids_[i]).inputReports.size() < most)
        sim_.queueInputReport(ids_[i], report, origin_ + std::chrono::milliseconds(atMs));
}

void DemoBoards::play(std::size_t i, std::chrono::milliseconds elapsed) {
    Play& p = plays_[i];
    for (;;) {
        const long long start = p.minute * kDemoScriptCycle.count();
        if (pulseMs(i) != p.pulseMs) {
            // The user changed the pulse width: the steps still to come
            // take it at once.
            const int played = p.next > 0 ? p.edges[p.next - 1].at : -1;
            makeEdges(i);
            p.next = 0;
            while (p.next < p.edges.size() && p.edges[p.next].at <= played)
                ++p.next;
        }
        while (p.next < p.edges.size() && start + p.edges[p.next].at <= elapsed.count()) {
            const int at = p.edges[p.next].at;
            // Every change of one moment in one report.
            for (; p.next < p.edges.size() && p.edges[p.next].at == at; ++p.next) {
                const Edge& e = p.edges[p.next];
                auto& byte = p.report[1 + static_cast<std::size_t>(e.button / 8)];
                const auto bit = static_cast<std::uint8_t>(1u << (e.button % 8));
                byte = static_cast<std::uint8_t>(e.down ? byte | bit : byte & ~bit);
            }
            queue(i, p.report, start + at, kMaxQueued);
        }
        if (elapsed.count() < start + kDemoScriptCycle.count())
            return;
        ++p.minute;
        p.next = 0;
    }
}

void DemoBoards::advanceTo(std::chrono::milliseconds elapsed) {
    const bool present = elapsed % kDemoPlugCycle < kDemoPlugCycle - kDemoAway;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (demoBoards()[i].comesAndGoes && sim_.plugged(ids_[i]) != present)
            setPlugged(i, present);
    }
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (everyLamp_ && !demoBoards()[i].comesAndGoes)
            continue;
        if (timeline_ && !demoBoards()[i].comesAndGoes)
            playTimeline(i, elapsed);
        else
            play(i, elapsed);
    }
    const long long step = elapsed / this->step();
    if (!everyLamp_ || step == step_)
        return;
    step_ = step;
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (!demoBoards()[i].comesAndGoes)
            queue(i, everyLamp(static_cast<int>(step % kBoardButtons)), elapsed.count(),
                  kMaxQueued);
}

void DemoBoards::playTimeline(std::size_t i, std::chrono::milliseconds elapsed) {
    const Micros now = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    for (;;) {
        const Micros start = timelineRound_ * timeline_->length;
        for (; timelineNext_ < timelineReports_.size() &&
               start + timelineReports_[timelineNext_].at <= now;
             ++timelineNext_) {
            const SentReport& sent = timelineReports_[timelineNext_];
            queue(i, reportBytes(sent.buttons), (start + sent.at) / 1000, kMaxTimelineQueued);
        }
        const bool away = std::any_of(timeline_->away.begin(), timeline_->away.end(),
                                      [&](const TimelineSpan& a) { return a.holds(now - start); });
        if (sim_.plugged(ids_[i]) == away)
            setPlugged(i, !away);
        if (now < start + timeline_->length)
            return;
        ++timelineRound_;
        timelineNext_ = 0;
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
