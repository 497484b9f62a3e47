/*
 * Shows the history of chess games and the replay of single games. playGames() has the server's
 * console produce finished games between two accounts and then signs in; openList() and
 * openReplay() go straight to their scenes without passing through the menus. The games have to
 * exist before either is called. Some functions shoot several states, while otherPlayer() and
 * replayBroken() just leave their scene open.
 */
#include "local_server/chess/History.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "scenes/Navigation.h"
#include "scenes/Params.h"

namespace gallery {
namespace {

using namespace Constants;

/// Lan Anh and Khoa have played a few games, the first of them face-down.
void playGames(Studio& studio, int count)
{
    studio.account("lananh").chess.level = 7;
    studio.account("khoa").chess.level = 12;
    studio.server().console().run("games lananh khoa " + std::to_string(count));
    studio.signIn("lananh");
    studio.wait(2s);
}

void openReplay(Studio& studio, std::size_t fromNewest)
{
    // Index 0 is the newest game, so fromNewest has to be below the count given to playGames(). Of
    // 4 games, index 3 is the first one played.
    const auto& games = local_server::chess::history(studio.server()).games;
    // The replay scene gets its game through this cookie and not through the scene parameters,
    // which stay empty, so it is set before the scene changes.
    global().cookies.historyItemDetail = core::HistoryItem{.gameId = games[fromNewest].summary.gameId};
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {});
    studio.wait(2s);
}

void openList(Studio& studio, std::optional<std::string> username = {})
{
    // Without a name the list is the user's own; with one, as in otherPlayer(), it is that
    // player's.
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO,
                                     {.params = scenes::ScreenParams{.initialParams = {.username = username}}});
    studio.wait(2s);
}

void list(Studio& studio)
{
    playGames(studio, 18);
    openList(studio);
    studio.shoot("own");
    studio.tapText(MUI.TAB2_LABEL);
    studio.wait(1s);
    studio.shoot("suggestion");
}

void search(Studio& studio)
{
    // Set before playGames(), which signs in, so the session starts with this account type.
    studio.account("lananh").type = GAME_DATA.VIP2;
    playGames(studio, 3);
    // Called for its effect alone: together with "khoa" there are now two names that begin with
    // "kh", so the search below has a choice to show.
    studio.account("khanh");
    openList(studio);
    studio.tapText(MUI.TAB2_LABEL);
    studio.wait(1s);
    studio.shoot("empty");
    studio.tapText(MUI.SEARCH_USER_NAME_HISTORY);
    studio.type("kh");
    studio.pressReturn();
    studio.wait(1s);
    studio.shoot("names");
    studio.tapText("khoa");
    studio.wait(2s);
    studio.shoot("games");
}

void otherPlayer(Studio& studio)
{
    playGames(studio, 5);
    openList(studio, "khoa");
}

void stepForward(Studio& studio, int steps)
{
    for (int step = 0; step < steps; ++step) {
        // One step a tap, with 300ms for the move to be drawn before the next. Five steps thus
        // take 1.5s.
        studio.tapPicture("btn_replaynext.png");
        studio.wait(300ms);
    }
}

void replay(Studio& studio)
{
    playGames(studio, 4);
    openReplay(studio, 0);
    studio.shoot("start");
    stepForward(studio, 5);
    studio.shoot("move");
    studio.tapPicture("icon_replaymoves.png");
    studio.wait(300ms);
    studio.shoot("moves");
}

void replayEnd(Studio& studio)
{
    playGames(studio, 4);
    openReplay(studio, 0);
    studio.tapPicture("btn_replayplay.png");
    // The replay runs by itself here, and the wait has to outlast the whole game for the result to
    // appear.
    studio.wait(20s);
    studio.shoot("result");
}

void replayMystery(Studio& studio)
{
    playGames(studio, 4);
    // The oldest of the four games, which is the one played face-down.
    openReplay(studio, 3);
    stepForward(studio, 9);
    studio.shoot("board");
    // A swipe to the right from near the left edge brings in the captured pieces; the second after
    // it lets the movement end.
    studio.swipe({10, 200}, {250, 200});
    studio.wait(1s);
    studio.shoot("captured");
}

void replayBroken(Studio& studio)
{
    playGames(studio, 4);
    openReplay(studio, 1);
}

const Entries entries{
    {"history-list", list},
    {"history-search", search},
    {"history-other-player", otherPlayer},
    {"history-replay", replay},
    {"history-replay-end", replayEnd},
    {"history-replay-mystery", replayMystery},
    {"history-replay-broken", replayBroken},
};

}  // namespace
}  // namespace gallery
