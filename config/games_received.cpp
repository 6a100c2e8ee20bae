#include "config/games_received.h"

#include <algorithm>

namespace kestro {

void GamesReceived::begin(const GameView& view, GameSideState state, const std::string& node,
                          int reach) {
    // The revision goes on: whoever compares it must see every change.
    const std::uint64_t revision = revision_;
    *this = GamesReceived{};
    revision_ = revision;
    watching_ = true;
    settling_ = true;
    state_ = state;
    node_ = node;
    const bool windows = view.system == GameView::System::Windows;
    // DirectInput's shared access gets events whoever holds the device.
    grabbable_ = !windows;
    const auto reached = static_cast<std::size_t>(std::clamp(reach, 0, kTestedButtons));
    // Linux lists per button whether games see it; Windows lists none, and
    // what its reader reaches is what games see.
    for (std::size_t b = 0; b < reached; ++b)
        seen_[b] = windows || (b < view.buttons.size() && view.buttons[b]);
    missed_.reserve(kMissedBeforeHeld);
    changed();
}

void GamesReceived::restart() {
    if (!watching_)
        return;
    GamesReceived fresh;
    fresh.watching_ = true;
    fresh.state_ = state_;
    fresh.node_ = std::move(node_);
    fresh.seen_ = seen_;
    fresh.grabbable_ = grabbable_;
    fresh.last_ = last_;
    fresh.latestSent_ = latestSent_;
    fresh.revision_ = revision_;
    *this = std::move(fresh);
    missed_.reserve(kMissedBeforeHeld);
    changed();
}

void GamesReceived::end() {
    if (!watching_)
        return;
    const std::uint64_t revision = revision_;
    *this = GamesReceived{};
    revision_ = revision;
    changed();
}

void GamesReceived::sent(const ButtonBytes& buttons, ReportTime at) {
    if (!watching_ || state_ != GameSideState::Reading)
        return;
    latestSent_ = std::max(latestSent_, at);
    // A stream repeats its report far more often than it changes it.
    if (settling_ || buttons == last_) {
        last_ = buttons;
        return;
    }
    for (std::size_t b = 0; b < pending_.size(); ++b) {
        const auto bit = static_cast<std::uint8_t>(1u << (b % 8));
        const bool down = buttons[b / 8] & bit;
        if (!down || (last_[b / 8] & bit))
            continue;
        if (seen_[b] && missed_.size() < kMissedBeforeHeld)
            missed_.push_back(at);
        if (reached_[b] || pending_[b])
            continue;
        pending_[b] = true;
        pendingSince_[b] = at;
        deliveredBefore_[b] = delivered_;
    }
    last_ = buttons;
}

void GamesReceived::received(const std::vector<GameEvent>& events, GameSideState state) {
    if (!watching_)
        return;
    if (state != state_) {
        state_ = state;
        changed();
    }
    for (const GameEvent& event : events) {
        if (event.button == kEventsLost) {
            // The presses waiting may have reached games unseen: none of
            // them is judged, nor taken for a holder's doing.
            pending_.reset();
            missed_.clear();
            continue;
        }
        if (event.button < 1 || event.button > kTestedButtons)
            continue;
        ++delivered_;
        missed_.clear();
        if (held_) {
            held_ = false;
            changed();
        }
        const auto b = static_cast<std::size_t>(event.button - 1);
        if (!event.down || reached_[b])
            continue;
        reached_[b] = true;
        never_[b] = false;
        pending_[b] = false;
        changed();
    }
}

void GamesReceived::judge(ReportTime now) {
    settling_ = false;
    if (!watching_ || state_ != GameSideState::Reading)
        return;
    // No report comes from the future: a board whose reports are stamped
    // by a clock ahead of ours (a simulated one) is judged by its own.
    now = std::max(now, latestSent_);
    const auto due = [now](ReportTime at) { return at + kGamesGrace <= now; };
    if (!held_ && grabbable_ && missed_.size() >= kMissedBeforeHeld && due(missed_.back())) {
        held_ = true;
        changed();
    }
    for (std::size_t b = 0; b < pending_.size(); ++b) {
        if (!pending_[b] || !due(pendingSince_[b]))
            continue;
        // A button games see counts as never received only when the reader
        // received something since: with nothing at all, another program
        // may hold the device, and that is what is said.
        if (seen_[b] && delivered_ == deliveredBefore_[b]) {
            if (held_)
                pending_[b] = false;
            continue;
        }
        pending_[b] = false;
        never_[b] = true;
        changed();
    }
}

namespace {

UserText receivedSentence(const GamesReceived& received) {
    const int reached = static_cast<int>(received.reached().count());
    const int pressed = reached + static_cast<int>(received.neverReached().count());
    if (pressed == 0)
        return {};
    if (reached == pressed)
        return KESTRO_TEXT_N("GamesReceived", "Games received all %n buttons pressed.",
                             "Games received the %n button pressed.")
            .n(pressed);
    const UserText never = listed(numberRuns(buttonNumbers(received.neverReached()), "B"));
    // The verb agrees with the buttons never reached, the nouns with those
    // pressed: one count decides the plural, the other the text.
    if (received.neverReached().count() == 1)
        return KESTRO_TEXT_N("GamesReceived",
                             "Games received %1 of the %n buttons pressed: %2 never reaches them.",
                             "Games received %1 of the %n button pressed: %2 never reaches them.")
            .n(pressed)
            .arg(reached)
            .arg(never);
    return KESTRO_TEXT_N("GamesReceived",
                         "Games received %1 of the %n buttons pressed: %2 never "
                         "reach them.",
                         "Games received %1 of the %n button pressed: %2 never reaches them.")
        .n(pressed)
        .arg(reached)
        .arg(never);
}

} // namespace

void addReceived(GameSight& sight, const GamesReceived& received) {
    if (!received.watching())
        return;
    if (received.state() == GameSideState::Unreadable) {
        sight.more.push_back(
            KESTRO_TEXT("GamesReceived",
                        "Which presses reach games is measured only where you may read %1. "
                        "Logged-in users normally may read joysticks: run this program from the "
                        "desktop you are logged in at.")
                .arg(received.node()));
        return;
    }
    if (received.state() == GameSideState::Unlisted) {
        // What the system says games could see does not hold for a board
        // it shows no game.
        sight.said = {KESTRO_TEXT("GamesReceived",
                                  "Windows lists no game controller for this board: games do "
                                  "not see it.")};
        return;
    }
    sight.neverReached = received.neverReached();
    // While another program holds the device, the count would blame the
    // buttons for the holder: the holder is said instead.
    UserText first = receivedSentence(received);
    if (received.heldByAnother()) {
        first = KESTRO_TEXT("GamesReceived",
                            "Games do not receive this board's presses while another program "
                            "holds it.");
        sight.more.push_back(KESTRO_TEXT(
            "GamesReceived",
            "Another program took the board's input device for itself (EVIOCGRAB), so its "
            "presses reach that program alone. Close it (a key mapper, a remote desktop, a "
            "controller tool) and games receive them again."));
    }
    if (!first.empty())
        sight.said.insert(sight.said.begin(), std::move(first));
}

} // namespace kestro
