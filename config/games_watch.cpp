#include "config/games_watch.h"

namespace kestro {

namespace {
// Events of one look that need no allocation: far more than a hand makes
// in a tick.
constexpr std::size_t kEventsReserved = 256;
} // namespace

void GamesWatch::open(HidPlatform& platform, const std::string& path, const GameView& view,
                      bool polledToo) {
    close();
    view_ = view;
    events_.reserve(kEventsReserved);
    side_.reader = platform.openGameSide(path, view_);
    begin(side_);
    if (polledToo) {
        polled_.reader = platform.openPolledGameSide(path, view_);
        begin(polled_);
    }
}

void GamesWatch::begin(Side& side) {
    if (!side.reader)
        return;
    // The reader's first events are the buttons held as it came.
    events_.clear();
    const GameSideState state = side.reader->take(events_);
    side.received.begin(view_, state, side.reader->node(), side.reader->buttons());
    side.received.received(events_, state);
}

void GamesWatch::close() {
    for (Side* side : {&side_, &polled_}) {
        side->reader.reset();
        side->received.end();
    }
}

void GamesWatch::restart() {
    side_.received.restart();
    polled_.received.restart();
}

void GamesWatch::look(ReportTime now) {
    look(side_, now);
    look(polled_, now);
}

void GamesWatch::look(Side& side, ReportTime now) {
    if (!side.reader)
        return;
    events_.clear();
    const GameSideState state = side.reader->take(events_);
    side.received.received(events_, state);
    side.received.judge(now);
}

} // namespace kestro
