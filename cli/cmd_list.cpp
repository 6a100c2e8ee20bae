// kestroctl list: the scan's boards and the one the system refused, without
// a request to any of them.
#include "cli/board_access.h"
#include "cli/commands.h"
#include "cli/games.h"
#include "cli/json_output.h"
#include "cli/message.h"
#include "cli/readback.h"
#include "cli/table.h"
#include "cli/text.h"
#include "config/permission_hint.h"
#include "kestro_ids.h"

namespace kestro::cli {

namespace {

Json boardJson(const ListedBoard& listed, const BoardGames& games) {
    return {{"serial", latin1ToUtf8(listed.serial)},
            {"product", stringOrNull(latin1ToUtf8(listed.product))},
            {"productId", productIdText(listed.attributes.ProductID)},
            {"version", stringOrNull(listedVersion(listed.attributes.VersionNumber))},
            {"node", listed.path},
            {"access", "ok"},
            {"games", gamesJson(games)}};
}

Json refusedJson(const RefusedBoard& refused, const BoardGames& games) {
    return {{"serial", nullptr},
            {"product", nullptr},
            {"productId", productIdText(refused.productId)},
            {"version", nullptr},
            {"node", refusedNode(refused)},
            {"access", "denied"},
            {"fix", permissionHintText(refused)},
            {"games", gamesJson(games)}};
}

BoardGames listedGames(HidPlatform& platform, const ListedBoard& listed) {
    return gamesOf(platform, listed.path, listed.attributes);
}

// What games see needs no access to the board: a refused one is told too.
BoardGames refusedGames(HidPlatform& platform, const RefusedBoard& refused) {
    return gamesOf(platform, refused.path, {0, KESTRO_VENDOR_ID, refused.productId, 0});
}

std::string gamesText(const BoardGames& games) {
    return games.sight.known ? englishSentences(games.sight.said) : "-";
}

void printJson(BoardAccess& board, std::ostream& out) {
    HidPlatform& platform = board.link().platform();
    Json boards = Json::array();
    for (const ListedBoard& listed : board.boards())
        boards.push_back(boardJson(listed, listedGames(platform, listed)));
    for (const RefusedBoard& refused : board.refused())
        boards.push_back(refusedJson(refused, refusedGames(platform, refused)));
    printJsonLine({{"boards", boards}}, out);
}

void printText(BoardAccess& board, std::ostream& out) {
    HidPlatform& platform = board.link().platform();
    // The product as show names it; its ID beside it.
    std::vector<Row> rows = {
        {"SERIAL", "PRODUCT", "PRODUCT ID", "VERSION", "NODE", "ACCESS", "GAMES"}};
    for (const ListedBoard& listed : board.boards())
        rows.push_back({latin1ToUtf8(listed.serial),
                        latin1ToUtf8(listed.product).value_or("unknown"),
                        productIdText(listed.attributes.ProductID),
                        listedVersion(listed.attributes.VersionNumber).value_or("unknown"),
                        listed.path, "ok", gamesText(listedGames(platform, listed))});
    for (const RefusedBoard& refused : board.refused())
        rows.push_back({"-", "-", productIdText(refused.productId), "-", refusedNode(refused),
                        "denied", gamesText(refusedGames(platform, refused))});
    printTable(rows, out);
}

} // namespace

ExitStatus runList(const Invocation& invocation, Environment& env) {
    BoardAccess board(env.platform);
    board.scan(true);
    const bool any = !board.boards().empty() || !board.refused().empty();
    if (invocation.json)
        printJson(board, env.out);
    else if (any)
        printText(board, env.out);
    // The fix is for the user, not for a script reading the table.
    tellRefusals(board.refused(), env.err);
    if (!any && !invocation.json)
        complain(env.err, "list", "no Kestro board is attached");

    if (!board.boards().empty())
        return ExitStatus::Ok;
    return board.refused().empty() ? ExitStatus::NoBoard : ExitStatus::AccessDenied;
}

} // namespace kestro::cli
