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

const char* readerWord(const GamesWatch& watch) {
    if (!watch.reading())
        return "none";
    switch (watch.received().state()) {
    case GameSideState::Reading:
        return "reading";
    case GameSideState::Unreadable:
        return "unreadable";
    case GameSideState::Gone:
        break;
    }
    return "gone";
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
    const std::vector<int> reached = buttonNumbers(received.reached());
    const std::vector<int> never = buttonNumbers(received.neverReached());
    if (json_) {
        printJsonLine({{"type", "games"},
                       {"time", thousandths(seconds)},
                       {"reader", readerWord(watch)},
                       {"node", watch.view().eventNode},
                       {"reached", reached},
                       {"neverReached", never},
                       {"heldByAnother", received.heldByAnother()},
                       {"text", englishSentences(sight.said)},
                       {"more", englishSentences(sight.more)}},
                      out_);
        return;
    }
    const auto runs = [](const std::vector<int>& numbers) {
        return numbers.empty() ? std::string("none") : english(listed(numberRuns(numbers, "B")));
    };
    out_ << "games:         " << englishSentences(sight.said) << "\n"
         << "reader:        " << readerWord(watch)
         << (watch.view().eventNode.empty() ? "" : " " + watch.view().eventNode) << "\n"
         << "reached games: " << runs(reached) << "\n"
         << "never reached: " << runs(never) << "\n";
    if (!sight.more.empty())
        out_ << "why:           " << englishSentences(sight.more) << "\n";
    out_.flush();
}

} // namespace kestro::cli
