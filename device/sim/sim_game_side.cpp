/*
 * Turns queued input reports into game events and hands them to a reader. deliverToGames compares
 * each report with the board's lastQueued for every button games see. SimGameSide, made by
 * openGameSide, drains the board's event deque while the board stays plugged.
 */
#include "sim/sim_game_side.h"

#include "input_report.h"

#include <algorithm>

namespace kestro::sim {

namespace {

// Events a reader that never comes may leave waiting, as a kernel keeps a
// bounded queue per reader.
constexpr std::size_t kMaxGameEvents = 1024;

// Button b is bit b%8 of byte 1 + b/8, since byte 0 is the report ID; e.g. button 10 is bit 2 of
// byte 2. A bit past the report's end reads as up.
bool bitOf(const std::vector<std::uint8_t>& report, std::size_t button) {
    const std::size_t at = 1 + button / 8;
    return at < report.size() && ((report[at] >> (button % 8)) & 1);
}

class SimGameSide final : public GameSide {
public:
    SimGameSide(SimPlatform& sim, SimPlatform::DeviceId id, std::string node, GameSideState state)
        : sim_(sim), id_(id), node_(std::move(node)), state_(state) {
        // A reader without read access keeps its state and never sees events.
        if (state_ != GameSideState::Reading)
            return;
        // What waits came before the reader; the buttons held now come first.
        Board& board = sim_.board(id_);
        board.gameEvents.clear();
        const std::size_t buttons =
            std::min<std::size_t>(board.games.buttons.size(), 8 * kButtonBytes);
        for (std::size_t b = 0; b < buttons; ++b)
            if (board.games.buttons[b] && bitOf(board.lastQueued, b))
                board.gameEvents.push_back({static_cast<int>(b) + 1, true, sim_.now()});
    }

    GameSideState take(std::vector<GameEvent>& events) override {
        // Once the board is seen unplugged, the reader stays Gone, even if the board is plugged
        // again.
        if (state_ == GameSideState::Reading && !sim_.plugged(id_))
            state_ = GameSideState::Gone;
        if (state_ != GameSideState::Reading)
            return state_;
        auto& waiting = sim_.board(id_).gameEvents;
        events.insert(events.end(), waiting.begin(), waiting.end());
        waiting.clear();
        return state_;
    }

    const std::string& node() const override { return node_; }

private:
    SimPlatform& sim_;
    SimPlatform::DeviceId id_;
    std::string node_;
    GameSideState state_;
};

} // namespace

void deliverToGames(Board& board, const std::vector<std::uint8_t>& report, ReportTime at) {
    const GameView& games = board.games;
    const std::size_t buttons = std::min<std::size_t>(games.buttons.size(), 8 * kButtonBytes);
    if (games.system == GameView::System::Linux && games.inputDevice && !board.gamesHeldByAnother)
        for (std::size_t b = 0; b < buttons; ++b) {
            const bool down = bitOf(report, b);
            // Only buttons games see, and only changes from the last queued report, make events;
            // once the deque holds 1024, further changes are not kept.
            if (!games.buttons[b] || down == bitOf(board.lastQueued, b) ||
                board.gameEvents.size() >= kMaxGameEvents)
                continue;
            // The last room says that what follows was dropped.
            const bool full = board.gameEvents.size() + 1 == kMaxGameEvents;
            board.gameEvents.push_back({full ? kEventsLost : static_cast<int>(b) + 1, down, at});
        }
    // lastQueued is updated even when no event is made, so a reader opened later seeds its held
    // buttons from the latest report.
    board.lastQueued = report;
}

std::unique_ptr<GameSide> SimPlatform::openGameSide(const std::string& path, const GameView& view) {
    const Entry* entry = entryOf(path);
    if (!entry || !entry->plugged || view.system != GameView::System::Linux || !view.inputDevice ||
        view.eventNode.empty())
        return nullptr;
    // The id is found by the entry's address, since entryOf returns only the entry.
    for (const auto& [id, e] : devices_)
        if (&e == entry)
            return std::make_unique<SimGameSide>(
                *this, id, view.eventNode,
                view.eventNodeReadable ? GameSideState::Reading : GameSideState::Unreadable);
    return nullptr;
}

} // namespace kestro::sim
