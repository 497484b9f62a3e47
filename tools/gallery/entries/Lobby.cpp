/*
 * Stages the chess lobby with a crowd of house players, signs a user in and drives the screens
 * that open from there, taking named shots on the way. The tables are set up on the local server
 * before the sign-in, so the lobby finds them when it opens. The lobby entries share that one
 * crowd and differ in the user's money and in what they tap afterwards. The side bets need no
 * crowd: their popup stands on a blank screen and is handed its bets directly.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/chess/House.h"
#include "scenes/Navigation.h"
#include "views/chinese_chess/side_bets/BettingViewerPopup.h"

namespace gallery {
namespace {

using namespace Constants;
using local_server::chess::HousePlayer;
using local_server::chess::Table;
using protocol::chess::CreateTable;
using views::chess::BettingViewerPopup;

// Level and money are written on each call, so asking again for a known name resets both. A
// billion covers the stakes hosted here, the largest being 1'250'000.
HousePlayer& player(Studio& studio, const std::string& name, int level)
{
    auto& player = local_server::chess::house(studio.server()).player(name);
    player.account().chess.level = level;
    player.account().money = 1'000'000'000;
    return player;
}

// The viewer count also sets the guest's level and the host's wins: 7 viewers give level 30 and 1
// win, 2 give level 10 and 2 wins, 0 gives level 2 and no win. Viewers are named after the guest,
// songma0 to songma6, so guest names must differ between tables.
void play(Studio& studio, Table& table, const std::string& guest, int viewers)
{
    player(studio, guest, 2 + 4 * viewers).sitAt(table);
    table.host.wins = viewers % 3;
    for (int seat = 0; seat < viewers; ++seat)
        player(studio, guest + std::to_string(seat), 1).join(table);
}

void enterBusyLobby(Studio& studio, protocol::Money money = 10'000)
{
    const auto open = [&](const std::string& host, int level, CreateTable terms) -> Table& {
        return *player(studio, host, level).host(std::move(terms));
    };
    // These six hosts get no guest, so their tables stay waiting; the three handed to play() below
    // are taken.
    open("hoangminh_88", 3, {.time = 15min, .bet = 1'000});
    open("Kỳ Vương", 12, {.bet = 1'250'000, .isMystery = true, .setNumber = 3});
    open("WWWWWWWWWWWW", 2, {.time = 90s, .bet = 500, .password = "1234"});
    open("中炮过河车", 25, {.time = 5min, .bet = 12'500, .isMystery = true});
    open("thuha", 1, {.bet = 200});
    open("totqua", 5, {.time = 20min, .bet = 200, .setNumber = 5});
    play(studio, open("phaodau", 38, {.bet = 20'000, .isMystery = true, .setNumber = 3}), "songma", 7);
    play(studio, open("binhphong", 9, {.time = 5min, .bet = 1'000}), "ngoctrai", 2);
    play(studio, open("laotuong", 4, {.bet = 0, .password = "1234"}), "maidao", 0);

    studio.account("lananh").chess.level = 3;
    studio.account("lananh").money = money;
    studio.signIn("lananh");
    global().roomType = GAME_DATA.ROOMFREE;
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_LOBBY, {});
    // The name of a waiting host on the screen shows that the list of tables has arrived.
    studio.waitText("totqua");
    studio.wait(5s);
}

void lobby(Studio& studio)
{
    enterBusyLobby(studio, 4'000);
    studio.shoot("waiting");
    studio.tapText(MUI.TOTAL_PLAYING_TABLES_LABEL);
    studio.wait(1s);
    studio.shoot("playing");
    // This table has both a guest and a password, so it is tapped after the switch to the playing
    // tables.
    studio.tapText("laotuong");
    studio.shoot("password");
}

void panes(Studio& studio)
{
    enterBusyLobby(studio);
    studio.press(engine::Key::Menu);
    studio.wait(1s);
    studio.shoot("settings");
    studio.press(engine::Key::Back);
    studio.wait(1s);
    studio.swipe({10, 200}, {200, 200});
    studio.wait(1s);
    studio.shoot("top-players");
}

void newTable(Studio& studio)
{
    enterBusyLobby(studio);
    studio.tapPicture("btn_newgame.png");
    studio.shoot("fresh");
    studio.tapPicture("icon_grey_ruby.png");
    studio.shoot("stakes");
    studio.tapPicture("icon_grey_ruby.png");
    studio.tapText(MUI.CREATE_PASSWORD_LABEL);
    studio.tapText("1 " + MUI.NEWGAME_ROUND_NAME_LABEL);
    studio.shoot("games");
    studio.tapText("3 " + MUI.NEWGAME_ROUND_NAME_LABEL);
    studio.wait(1s);
    studio.shoot("match");
}

void freeTable(Studio& studio)
{
    enterBusyLobby(studio, 0);
    global().cookies.isActiveAdmob = true;
    studio.tapPicture("btn_newgame.png");
}

void invitation(Studio& studio)
{
    enterBusyLobby(studio);
    // Same name and level as in the crowd, so the invitation comes from a host whose table is
    // already waiting.
    player(studio, "Kỳ Vương", 12).invite("lananh");
    studio.waitText(MUI.NOT_NOW_BUTTON_LABEL);
}

void sideBets(Studio& studio)
{
    // The bettor's name doubles as the bet's id, so one name can stand for one bet across both
    // lists. Without a taker the bet is still open.
    const auto bet = [](protocol::Money amount, const char* by, const char* on, std::optional<std::string> taker = {}) {
        return BettingViewerPopup::Bet{protocol::Id(by), amount, by, "004", on, std::move(taker), "017"};
    };
    studio.signIn("lananh");
    global().roomType = GAME_DATA.ROOMNORMAL;
    studio.wait(5s);
    auto& popup = studio.blankScreen().add<BettingViewerPopup>();
    popup.setHost_Guest_Viewer_Objects({{"phaodau", "003"}}, {{"Kỳ Vương", "021"}});
    popup.setNext_And_Current_Bet_List(
        {bet(1'000, "thuha", "phaodau"), bet(5'000, "lananh", "Kỳ Vương"), bet(500, "totqua", "phaodau", "songma")},
        {bet(1'250'000, "WWWWWWWWWWWW", "Kỳ Vương", "中炮过河车")});
    studio.shoot("viewer");
    studio.tapText(MUI.CREATE_BET_LABEL);
    studio.shoot("offer");
    studio.tapText(MUI.CANCEL_BUTTON_LABEL);
    // The popup is kept and the user takes the guest's place, which turns her from a viewer into a
    // player; the bet lists stay as set above.
    popup.setHost_Guest_Viewer_Objects({{"phaodau"}}, {{"lananh"}});
    studio.shoot("player");
}

const Entries entries{
    {"lobby", lobby},
    {"lobby-pane", panes},
    {"lobby-new-table", newTable},
    {"lobby-invitation", invitation},
    {"lobby-free-table", freeTable},
    {"side-bets", sideBets},
};

}  // namespace
}  // namespace gallery
