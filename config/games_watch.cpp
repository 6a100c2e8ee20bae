#include "config/games_watch.h"

namespace kestro {

namespace {
// Events of one look that need no allocation: far more than a hand makes
// in a tick.
constexpr std::size_t kEventsReserved = 256;
} // namespace

void GamesWatch::open(HidPlatform& platform, const std::string& path, const GameView& view) {
    close();
    view_ = view;
    side_ = platform.openGameSide(path, view_);
    events_.reserve(kEventsReserved);
    if (!side_)
        return;
    // The reader's first events are the buttons held as it came.
    const GameSideState state = side_->take(events_);
    received_.begin(view_, state);
    received_.received(events_, state);
}

void GamesWatch::close() {
    side_.reset();
    received_.end();
}

void GamesWatch::restart() {
    received_.restart();
}

void GamesWatch::look(ReportTime now) {
    if (!side_)
        return;
    events_.clear();
    const GameSideState state = side_->take(events_);
    received_.received(events_, state);
    received_.judge(now);
}

} // namespace kestro
