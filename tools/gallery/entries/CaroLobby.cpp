/*
 * Fills the local server with caro tables and shows the lobby that lists them. Tables are opened
 * and seated directly in the server's match list before the user signs in, so the lobby finds them
 * on arrival. The three entries share this busy lobby and then go on to the list and its password
 * prompt, to the dialog for a new table, or to an invitation pushed by the server.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/caro/Matches.h"
#include "scenes/Navigation.h"

namespace gallery {
namespace {

using namespace Constants;
using local_server::caro::Match;
using local_server::caro::matches;
using protocol::caro::CreateMatch;
using protocol::caro::Invitation;

local_server::Account& player(Studio& studio, const std::string& name, int level)
{
    auto& account = studio.account(name);
    account.caro.level = level;
    // A billion covers the highest stake used here, so no player is too poor for a table.
    account.money = 1'000'000'000;
    return account;
}

Match& open(Studio& studio, const std::string& host, int level, CreateMatch terms)
{
    return matches(studio.server()).open(player(studio, host, level), std::move(terms));
}

void seat(Studio& studio, Match& match, const std::string& guest, int viewers)
{
    match.guest = &player(studio, guest, 7);
    match.status = GAME_STATUS.PLAYING;
    // Viewers are named after the guest: seven of them for songma run from songma0 to songma6. The
    // match keeps pointers to the accounts and not copies.
    for (int number = 0; number < viewers; ++number)
        match.viewers.push_back(&player(studio, guest + std::to_string(number), 1));
}

void enterBusyLobby(Studio& studio)
{
    // The first five tables have no guest and the last three are under way, which gives both
    // settings of the filter something to list. Long names, other scripts, passwords and a zero
    // stake test the rows.
    open(studio, "hoangminh_88", 3, {.bet = 1'000, .time = 15min});
    open(studio, "Kỳ Vương", 12, {.bet = 1'250'000, .time = 10min});
    open(studio, "WWWWWWWWWWWW", 2, {.bet = 500, .time = 90s, .password = "1234"});
    open(studio, "五子连珠", 25, {.bet = 12'500, .time = 5min});
    open(studio, "thuha", 1, {.bet = 200, .time = 10min});
    seat(studio, open(studio, "phaodau", 38, {.bet = 20'000, .time = 10min}), "songma", 7);
    seat(studio, open(studio, "binhphong", 9, {.bet = 1'000, .time = 5min, .password = "42"}), "ngoctrai", 2);
    seat(studio, open(studio, "laotuong", 4, {.bet = 0, .time = 3min}), "maidao", 0);

    studio.account("lananh").caro.level = 3;
    studio.signIn("lananh");
    // The filter is set before the scene opens, so the first list holds new tables. The wait below
    // is for thuha, the last of them to be opened.
    global().session.gomoku_filter = GAME_DATA.NEW_TABLES_ONLY;
    scenes::sceneManager().gotoScene(SCR_GOMOKU_LOBBY, {});
    studio.waitText("thuha");
    studio.wait(1s);
}

void lobby(Studio& studio)
{
    enterBusyLobby(studio);
    studio.shoot("waiting");
    studio.tapPicture("btn_change.png");
    studio.waitText("songma");
    studio.wait(1s);
    studio.shoot("playing");
    // This table was opened with a password, so the tap brings up the prompt instead of the game.
    studio.tapText("binhphong");
    studio.shoot("password");
}

void newTable(Studio& studio)
{
    enterBusyLobby(studio);
    studio.tapPicture("btn_newgame_square.png");
    studio.wait(1s);
}

void invitation(Studio& studio)
{
    enterBusyLobby(studio);
    // The invitation is pushed as if from the server; its button for declining shows that the
    // dialog has arrived.
    studio.push(GROUP.GOMOKU, TYPE.INVITE_PLAYER,
                Invitation{.host = {.username = "Kỳ Vương", .level = 12}, .bet = 1'250'000, .time = 90s});
    studio.waitText(MUI.NOT_NOW_BUTTON_LABEL);
}

const Entries entries{
    {"caro-lobby", lobby},
    {"caro-lobby-new-table", newTable},
    {"caro-lobby-invitation", invitation},
};

}  // namespace
}  // namespace gallery
