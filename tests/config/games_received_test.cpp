// What games received of the presses a simulated board sent, through the
// sim's games' side: the measured line, the lamps never reached, and a
// device another program holds.
#include "config/games_watch.h"
#include "sim/sim_platform.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using namespace std::chrono_literals;

// A step of a hand: press these buttons (and let them go), or have another
// program hold the device from now on (hold) or let it go (free).
struct Step {
    std::vector<int> press;
    int hold = 0; // 1: held from now on, -1: let go
};

struct Row {
    const char* what;
    bool readable;
    std::vector<Step> steps;
    const char* said; // the games line's sentences, measured first
    std::vector<int> never;
};

GameView linuxView(bool readable) {
    GameView view;
    view.system = GameView::System::Linux;
    view.inputDevice = true;
    view.buttons.assign(kTestedButtons, false);
    std::fill(view.buttons.begin(), view.buttons.begin() + 80, true);
    view.eventNode = "/dev/input/event7";
    view.eventNodeReadable = readable;
    return view;
}

ButtonBytes bytesOf(const std::vector<int>& buttons) {
    ButtonBytes bytes{};
    for (int b : buttons)
        bytes[static_cast<std::size_t>((b - 1) / 8)] |=
            static_cast<std::uint8_t>(1u << ((b - 1) % 8));
    return bytes;
}

TEST(GamesReceived, EachPressIsSetAgainstWhatGamesReceived) {
    const std::string seen =
        "Games see buttons 1–80 of 128 (the Linux joystick interface stops at 80).";
    const Row rows[] = {
        {"B81 on reach no game",
         true,
         {{{1, 2}}, {{81}}, {{82, 83}}},
         "Games received 2 of the 5 buttons pressed: B81–B83 never reach them. ",
         {81, 82, 83}},
        {"one never received",
         true,
         {{{1}}, {{81}}},
         "Games received 1 of the 2 buttons pressed: B81 never reaches them. ",
         {81}},
        {"every press received",
         true,
         {{{1}}, {{80}}, {{1}}},
         "Games received all 2 buttons pressed. ",
         {}},
        {"another program holds it",
         true,
         {{{}, 1}, {{1}}, {{2}}, {{81}}},
         "Games do not receive this board's presses while another program holds it. ",
         {81}},
        {"held, then let go",
         true,
         {{{}, 1}, {{1}}, {{2}}, {{}, -1}, {{3}}},
         "Games received the 1 button pressed. ",
         {}},
        {"the node refused", false, {{{1}}, {{81}}}, "", {}},
    };
    for (const Row& row : rows) {
        sim::SimPlatform sim;
        sim::Board board = sim::saneBoard();
        board.games = linuxView(row.readable);
        const auto id = sim.plug(board);
        GamesWatch watch;
        ReportTime at = ReportTime{} + 1h;
        watch.open(sim, sim::SimPlatform::pathOf(id), board.games);
        const auto send = [&](const std::vector<int>& buttons) {
            const ButtonBytes bytes = bytesOf(buttons);
            std::vector<std::uint8_t> report(1, 0);
            report.insert(report.end(), bytes.begin(), bytes.end());
            sim.queueInputReport(id, report, at);
            watch.sent(bytes, at);
            at += 40ms;
            watch.look(at);
        };
        send({});
        for (const Step& step : row.steps) {
            if (step.hold != 0)
                sim.board(id).gamesHeldByAnother = step.hold > 0;
            if (!step.press.empty()) {
                send(step.press);
                send({});
            }
            at += kGamesGrace;
            watch.look(at);
        }
        watch.look(at + kGamesGrace);
        GameSight sight = judgeGames(watch.view());
        addReceived(sight, watch.received());
        const std::string said = englishSentences(sight.said);
        const std::string expected = row.readable ? row.said + seen
                                                  : "Games you run cannot read /dev/input/event7, "
                                                    "the node that carries the buttons. " +
                                                        seen;
        EXPECT_EQ(said, expected) << row.what;
        EXPECT_EQ(buttonNumbers(sight.neverReached), row.never) << row.what;
        EXPECT_EQ(watch.received().state(),
                  row.readable ? GameSideState::Reading : GameSideState::Unreadable)
            << row.what;
    }
}

// A reader that hands games fewer buttons, on a system whose view lists
// none (Windows' polled joystick interface), and one that finds no game
// controller at the board at all.
TEST(GamesReceived, AReaderIsJudgedAsFarAsItGoes) {
    GameView view;
    view.system = GameView::System::Windows;
    GamesReceived received;
    received.begin(view, GameSideState::Reading, "joystick 1", 32);
    const ReportTime at = ReportTime{} + 1h;
    received.judge(at); // nothing held as it began
    received.sent(bytesOf({1, 33}), at + 10ms);
    received.received({{1, true, at + 20ms}}, GameSideState::Reading);
    received.judge(at + kGamesGrace + 10ms);
    EXPECT_EQ(buttonNumbers(received.reached()), std::vector<int>{1});
    EXPECT_EQ(buttonNumbers(received.neverReached()), std::vector<int>{33});

    received.begin(view, GameSideState::Unlisted, "DirectInput");
    GameSight sight = judgeGames(view);
    addReceived(sight, received);
    EXPECT_EQ(englishSentences(sight.said),
              "Windows lists no game controller for this board: games do not see it.");
}

} // namespace
} // namespace kestro
