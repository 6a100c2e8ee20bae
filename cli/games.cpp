#include "cli/games.h"

#include "cli/text.h"

#include <cstdio>

namespace kestro::cli {

BoardGames gamesOf(HidPlatform& platform, const std::string& path,
                   const HidAttributes& attributes) {
    BoardGames games;
    games.view = platform.gameView(path, attributes);
    games.sight = judgeGames(games.view);
    return games;
}

Json gamesJson(const BoardGames& games) {
    const GameView& view = games.view;
    if (!games.sight.known)
        return nullptr;
    Json json = Json::object();
    if (view.system == GameView::System::Windows) {
        json["system"] = "windows";
        json["keptName"] = view.keptName.empty() ? Json() : Json(view.keptName);
        json["keptNameKey"] = view.keptNameKey;
    } else {
        Json seen = Json::array();
        for (std::size_t n = 0; n < view.buttons.size(); ++n)
            if (view.buttons[n])
                seen.push_back(n + 1);
        json["system"] = "linux";
        json["inputDevice"] = view.inputDevice;
        json["buttons"] = view.buttons.size();
        json["seen"] = seen;
        json["eventNode"] = view.eventNode.empty() ? Json() : Json(view.eventNode);
        json["eventNodeReadable"] = view.eventNodeReadable;
    }
    json["text"] = englishSentences(games.sight.said);
    json["more"] = englishSentences(games.sight.more);
    return json;
}

namespace {

const char* readerWord(const GamesReceived& received) {
    if (!received.watching())
        return "none";
    switch (received.state()) {
    case GameSideState::Reading:
        return "reading";
    case GameSideState::Unreadable:
        return "unreadable";
    case GameSideState::Unlisted:
        return "unlisted";
    case GameSideState::Ambiguous:
        return "ambiguous: another board has the same IDs";
    case GameSideState::Gone:
        break;
    }
    return "gone";
}

std::string runs(const std::vector<int>& numbers) {
    return numbers.empty() ? std::string("none") : english(listed(numberRuns(numbers, "B")));
}

// What one reader of the games' side is and what it received, for either
// interface.
Json readerJson(const GamesReceived& received) {
    return {{"reader", readerWord(received)},
            {"node", received.node()},
            {"reached", buttonNumbers(received.reached())},
            {"neverReached", buttonNumbers(received.neverReached())}};
}

std::string readerText(const GamesReceived& received) {
    return readerWord(received) + (received.node().empty() ? "" : " " + received.node());
}

std::string stamp(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%8.3f", seconds);
    return text;
}

} // namespace

GameSight measuredSight(const GamesWatch& watch) {
    GameSight sight = judgeGames(watch.view());
    addReceived(sight, watch.received());
    return sight;
}

void GamesReport::live(const GamesWatch& watch, double seconds) {
    const std::string said = englishSentences(measuredSight(watch).said);
    if (said == said_)
        return;
    said_ = said;
    if (json_)
        printJsonLine({{"type", "games"}, {"time", thousandths(seconds)}, {"text", said}}, out_);
    else
        out_ << stamp(seconds) << " games: " << said << "\n";
    out_.flush();
}

void GamesReport::figures(const GamesWatch& watch, double seconds) {
    const GameSight sight = measuredSight(watch);
    const GamesReceived& received = watch.received();
    const GamesReceived& polled = watch.polled();
    if (json_) {
        Json line = {{"type", "games"}, {"time", thousandths(seconds)}};
        line.update(readerJson(received));
        line["heldByAnother"] = received.heldByAnother();
        line["text"] = englishSentences(sight.said);
        line["more"] = englishSentences(sight.more);
        if (polled.watching())
            line["polled"] = readerJson(polled);
        printJsonLine(line, out_);
        return;
    }
    out_ << "games:         " << englishSentences(sight.said) << "\n"
         << "reader:        " << readerText(received) << "\n"
         << "reached games: " << runs(buttonNumbers(received.reached())) << "\n"
         << "never reached: " << runs(buttonNumbers(received.neverReached())) << "\n";
    if (!sight.more.empty())
        out_ << "why:           " << englishSentences(sight.more) << "\n";
    // The interface older games poll: its own figures, as far as it goes.
    if (polled.watching())
        out_ << "polled reader: " << readerText(polled)
             << " (buttons 1-32 at most, looked at each tick: a shorter press may be missed)\n"
             << "reached it:    " << runs(buttonNumbers(polled.reached())) << "\n"
             << "never reached: " << runs(buttonNumbers(polled.neverReached())) << "\n";
    out_.flush();
}

} // namespace kestro::cli
