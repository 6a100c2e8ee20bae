#include "cli/games.h"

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

} // namespace kestro::cli
