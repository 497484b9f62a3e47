/*
 * Plays whole chess games through the real scenes against the local server, with the user as host,
 * guest or viewer. House players, fetched by name from the server, do the other side's part by
 * direct calls, while the user's part is done with taps on the screen. visit() brings the user
 * into a room, and move(), tapMainButton() and shootSoon() put in the pauses that let one side's
 * action reach the other. The order of calls is that of a real game: sit, get ready, start, then
 * move in turn.
 */
#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "local_server/chess/House.h"
#include "local_server/chess/Tables.h"
#include "scenes/Services.h"
#include "views/chinese_chess/Objects.h"

namespace gallery {
namespace {

using namespace Constants;
using local_server::chess::HousePlayer;
using local_server::chess::Table;
using views::chess::centerOf;

// The pause given to an action before its effect is tapped or shot. Shortening it risks a tap on a
// screen that has not caught up.
constexpr auto answerTime = 600ms;
constexpr auto messageBarTime = 5s;

HousePlayer& player(Studio& studio, const std::string& name)
{
    return local_server::chess::house(studio.server()).player(name);
}

void visit(Studio& studio, const Table& table, std::string_view room)
{
    // The room to wait for depends on who visits: the owner of the table lands in the host's
    // scene, others in the viewer's. A wrong name would leave waitScene() waiting for a scene that
    // does not come.
    scenes::services().tableJoin.request({.tableId = table.id, .roomType = GAME_DATA.ROOMFREE});
    studio.waitScene(room);
    studio.wait(answerTime);
}

void shootSoon(Studio& studio, const std::string& state, engine::Duration delay = answerTime)
{
    studio.wait(delay);
    studio.shoot(state);
}

/// Squares are as the user's board draws them.
void move(Studio& studio, rules::chess::Move move)
{
    // The first tap chooses the piece and the second its target, so the two cannot be swapped.
    studio.tap(centerOf(move.from));
    studio.tap(centerOf(move.to));
    studio.wait(answerTime);
}

void tapMainButton(Studio& studio)
{
    studio.tap({ORIGIN_X + CENTER_X, ORIGIN_Y + CENTER_Y});
    studio.wait(answerTime);
}

void asHost(Studio& studio)
{
    studio.signIn();
    // Reset after sign-in and before the room opens, so that the room treats the user as new to it
    // and brings up its hints.
    global().cookies.timesPlayingForGameScreen = 0;
    auto& guest = player(studio, "MinhQuan");
    auto& table =
        local_server::chess::tables(studio.server()).open(studio.account("lananh"), {.time = 10min, .bet = 500});
    // The table was opened in the name of the user's own account, hence the host's scene.
    visit(studio, table, SCR_CHINESE_CHESS_HOST);
    shootSoon(studio, "hints", 2500ms);
    tapMainButton(studio);
    shootSoon(studio, "alone");

    guest.sitAt(table);
    guest.ready();
    shootSoon(studio, "ready");
    // The guest is ready by now, so this tap of the host's starts the game; the moves below depend
    // on it.
    tapMainButton(studio);
    move(studio, {{8, 2}, {8, 5}});
    // A house player's squares are counted from the host's side, so the guest's horse starts in
    // row 1.
    guest.play({{1, 2}, {3, 3}});
    studio.wait(messageBarTime);
    // The cannon now on {8,5} jumps the soldier on {7,5} and takes the one on {4,5}.
    move(studio, {{8, 5}, {4, 5}});
    guest.chat("Hay quá!");
    shootSoon(studio, "playing");

    guest.askForRestart();
    shootSoon(studio, "restart-question");
    studio.tapText(MUI.NO_BUTTON_LABEL);
    studio.wait(answerTime);
    studio.press(engine::Key::Back);
    studio.shoot("leave-question");
    studio.press(engine::Key::Back);
    guest.resign();
    shootSoon(studio, "won");
}

void asGuest(Studio& studio)
{
    studio.signIn();
    auto& host = player(studio, "MinhQuan");
    // The table belongs to a house player, so the user enters as a viewer first and takes the seat
    // with the join button.
    visit(studio, *host.host({.bet = 500, .isMystery = true, .setNumber = 3}), SCR_CHINESE_CHESS_VIEWER);
    studio.tapText(MUI.JOIN_BUTTON_LABEL);
    studio.waitScene(SCR_CHINESE_CHESS_GUEST);
    shootSoon(studio, "seated");
    host.changeStake(1'000);
    shootSoon(studio, "new-stake");
    // The button's text contains the stake, so "1K" has to match the 1'000 offered above, in the
    // short form that the button uses.
    studio.tapText(base::formatPattern(MUI.AGREE_BET_CHANGED_BUTTON_LABEL, "1K"));

    // The guest has to be ready before host.start(), so the user's tap precedes it.
    tapMainButton(studio);
    host.start();
    studio.wait(answerTime);
    host.play({{8, 2}, {1, 2}});
    studio.wait(answerTime);
    // The same numbers as the host's move, yet another piece: the user's board is turned round, so
    // {8,2} is the guest's own cannon. It jumps one piece and lands on the far row.
    move(studio, {{8, 2}, {1, 2}});
    studio.shoot("capture");

    studio.tapPicture("btn_resign.png");
    studio.tapText(MUI.OK_BUTTON_LABEL);
    shootSoon(studio, "break");
}

void asViewer(Studio& studio)
{
    studio.signIn();
    auto& host = player(studio, "MinhQuan");
    auto& guest = player(studio, "ThuHa");
    auto& backer = player(studio, "BaoLong");
    auto& table = *host.host({.bet = 500});
    guest.sitAt(table);
    backer.join(table);
    // The offer names the player it is about and is made before the user enters, so it is there to
    // be taken when the betting panel opens.
    backer.offerBet(500, guest.name());
    visit(studio, table, SCR_CHINESE_CHESS_VIEWER);
    studio.tapPicture("btn_bet.png");
    studio.tapText(MUI.BET_BUTTON_LABEL);
    shootSoon(studio, "bet-taken");
    studio.tapPicture("btn_left_arrow.png");

    guest.ready();
    host.start();
    // Eight rounds of one move a side make 16 moves, with the house choosing them. The host goes
    // first in each round, as he did at the start.
    for (int round = 0; round < 8; ++round) {
        studio.wait(answerTime);
        host.play();
        guest.play();
    }
    backer.chat("Cố lên!");
    shootSoon(studio, "watching");
    guest.resign();
    shootSoon(studio, "settled");
}

/// The host leaves and the table closes while a word from the service waits behind his news: the room that opens
/// for the closed table has nothing of its own to tap, and its way out waits behind that word.
void asViewerOfAClosedTable(Studio& studio)
{
    studio.signIn();
    auto& host = player(studio, "MinhQuan");
    auto& table = *host.host({.bet = 500});
    player(studio, "ThuHa").sitAt(table);
    visit(studio, table, SCR_CHINESE_CHESS_VIEWER);
    // Changed before host.leave(), so the server already has it when it deals with the leaving.
    studio.server().state<local_server::Offer>().environment.isActiveSwitchRole = false;
    host.leave();
    // Sent after the leaving, so it queues behind that news. Swapping the two lines would swap the
    // dialogs, and the taps below would look for the wrong button.
    studio.console("announce Bảo trì máy chủ lúc 23:00.");
    studio.wait(answerTime);
    studio.tapText(MUI.DISMISS_BUTTON_LABEL);
    shootSoon(studio, "word-first", 1s);
    studio.tapText(MUI.OK_BUTTON_LABEL);
    shootSoon(studio, "way-out");
}

const Entries entries{{"chess-game-host", asHost},
                      {"chess-game-guest", asGuest},
                      {"chess-game-viewer", asViewer},
                      {"chess-game-viewer-closed", asViewerOfAClosedTable}};

}  // namespace
}  // namespace gallery
