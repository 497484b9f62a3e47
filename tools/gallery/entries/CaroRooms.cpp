/*
 * Plays caro rooms against the local server, with the user as host, guest or viewer. Poses prepare
 * a match on the server, point the client's cookies at it and open the room's screen, then let
 * house players act through requests. Those players are kept from acting on their own, so a game
 * stands still until a pose moves it. A position can also be laid straight into the match, which
 * has to happen before the client enters and loads it.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/caro/House.h"
#include "scenes/Navigation.h"

namespace gallery {
namespace {

using namespace Constants;
using local_server::caro::HousePlayer;
using local_server::caro::Match;
using local_server::caro::matches;
using protocol::Role;
using protocol::caro::MoveRecord;

HousePlayer& house(Studio& studio, const std::string& name)
{
    auto& player = local_server::caro::house(studio.server()).player(name);
    // Switched off so that the house player makes no moves of its own while pictures are taken.
    player.plays = false;
    player.account().money = 2'000'000;
    return player;
}

void ask(HousePlayer& player, const Match& match, protocol::Type type, base::Json data = base::Json::object({}))
{
    // The match's id is added here, so callers pass just the fields peculiar to the request.
    player.ask(type, data.set("matchId", match.id.json()));
}

/// Stones in turn, X first, at columns and rows from 1, as the server would have them after those moves.
void lay(Match& match, std::initializer_list<std::pair<int, int>> cells)
{
    bool hostMoves = true;
    for (const auto& [col, row] : cells) {
        match.game.place({col, row}, hostMoves ? rules::caro::Mark::X : rules::caro::Mark::O);
        (hostMoves ? match.hostStones : match.guestStones).push_back({col, row});
        // Each stone raises the version by one, as a move would; a later move has to carry the
        // next number.
        ++match.version;
        hostMoves = !hostMoves;
    }
    // An even number of stones leaves the turn with the host, an odd number with the guest.
    match.isHostTurn = hostMoves;
}

void begin(Studio& studio, HousePlayer& host, HousePlayer& guest, Match& match)
{
    // The order is that of a real table: the guest sits, gets ready, and then the host can start.
    guest.sitAt(match);
    ask(guest, match, TYPE.GUEST_READY);
    ask(host, match, TYPE.HOST_START);
    studio.wait(1s);
}

void enter(Studio& studio, const Match& match, Role role, const char* screen)
{
    // The cookies name the match and the user's role before the scene changes, because the screen
    // is opened without arguments.
    global().cookies.gomoku = {.matchId = match.id, .role = role};
    scenes::sceneManager().gotoScene(screen, {});
    studio.wait(2s);
}

/// Lan Anh hosts; a house guest waits, then gets ready.
void host(Studio& studio)
{
    studio.signIn("lananh");
    studio.wait(4s);
    auto& match =
        matches(studio.server()).open(studio.account("lananh"), {.bet = 500, .time = 5min, .password = "4821"});
    enter(studio, match, Role::Host, SCR_GOMOKU_HOST);
    studio.shoot("alone");
    auto& guest = house(studio, "Kỳ Vương");
    guest.sitAt(match);
    studio.wait(1s);
    studio.shoot("waiting");
    // This picture is the face of the seated guest, whose account has been given no avatar of its
    // own.
    studio.tapPicture("avatar/000.png");
    studio.wait(500ms);
    studio.shoot("guest-info");
    studio.tapPicture("avatar/000.png");
    ask(guest, match, TYPE.GUEST_READY);
    studio.wait(1s);
    studio.shoot("ready");
    ask(guest, match, TYPE.SEND_CHAT_MESSAGE,
        base::Json::object({{"message", "Chơi ván nữa nhé, lần này tôi đi trước!"}}));
    studio.wait(500ms);
    studio.shoot("chat");
    studio.wait(4s);
    studio.tapPicture("btn_start.png");
    studio.wait(1s);
    studio.shoot("playing");
    // Her turn runs out.
    studio.wait(70s);
    studio.shoot("ended");
}

/// Lan Anh, signed in, in the guest's chair of the house's table.
Match& seatAsGuest(Studio& studio, HousePlayer& host, const protocol::caro::CreateMatch& terms,
                   protocol::GameStatus status)
{
    studio.signIn("lananh");
    studio.wait(4s);
    // The user is put in the chair by writing to the match, with no request from the client. The
    // status is written too, so a pose can begin with a guest who is already ready.
    auto& match = *host.host(terms);
    match.guest = &studio.account("lananh");
    match.status = status;
    return match;
}

/// Lan Anh has taken the guest's chair, and gets ready.
void seatedGuest(Studio& studio)
{
    auto& match = seatAsGuest(studio, house(studio, "hoangminh_88"), {.bet = 2'000, .time = 5min}, GAME_STATUS.WAITING);
    enter(studio, match, Role::Guest, SCR_GOMOKU_GUEST);
    studio.shoot("waiting");
    studio.tapPicture("btn_ready.png");
    studio.wait(1s);
    studio.shoot("ready");
}

/// Lan Anh is the guest of a game under way, and then loses it.
void guest(Studio& studio)
{
    auto& host = house(studio, "hoangminh_88");
    auto& match = seatAsGuest(studio, host, {.bet = 12'500, .time = 10min}, GAME_STATUS.READY);
    // The start is asked for before the stones are laid, so they go into a game that is under way.
    ask(host, match, TYPE.HOST_START);
    lay(match, {{8, 8}, {9, 9}, {12, 8}, {10, 10}, {9, 8}, {11, 11}, {10, 8}, {7, 7}});
    enter(studio, match, Role::Guest, SCR_GOMOKU_GUEST);
    studio.shoot("playing");
    // The host has columns 8, 9, 10 and 12 of row 8. On the wire x is the row and y the column,
    // both from 0, so x 7, y 10 is column 11 of row 8 and closes the five.
    ask(host, match, TYPE.MAKE_A_MOVE,
        base::toJson(MoveRecord{.player = 1, .version = match.version + 1, .x = 7, .y = 10}));
    studio.wait(3s);
    studio.shoot("lost");
}

/// Lan Anh watches a table fill, and its game begin.
void watcher(Studio& studio)
{
    studio.signIn("lananh");
    studio.wait(4s);
    auto& host = house(studio, "phaodau");
    auto& guest = house(studio, "songma");
    auto& match = *host.host({.bet = 1'000, .time = 5min});
    guest.sitAt(match);
    // The user is listed as a viewer on the server before entering, so the room already counts her
    // when it loads.
    match.viewers.push_back(&studio.account("lananh"));
    enter(studio, match, Role::Viewer, SCR_GOMOKU_VIEWER);
    studio.shoot("waiting");
    ask(guest, match, TYPE.GUEST_READY);
    studio.wait(1s);
    studio.shoot("ready");
}

/// Lan Anh watches a game under way, to its end.
void viewer(Studio& studio)
{
    studio.signIn("lananh");
    studio.wait(4s);
    auto& host = house(studio, "phaodau");
    auto& guest = house(studio, "songma");
    auto& match = *host.host({.bet = 1'000, .time = 5min});
    begin(studio, host, guest, match);
    // Six stones, three for each side, leave the turn with the host, whose time then runs out
    // below.
    lay(match, {{8, 8}, {8, 9}, {12, 12}, {9, 9}, {7, 7}, {10, 10}});
    match.viewers.push_back(&studio.account("lananh"));
    enter(studio, match, Role::Viewer, SCR_GOMOKU_VIEWER);
    studio.shoot("playing");
    ask(host, match, TYPE.SEND_CHAT_MESSAGE, base::Json::object({{"message", "Good luck"}}));
    ask(guest, match, TYPE.SEND_CHAT_MESSAGE, base::Json::object({{"message", "You too"}}));
    studio.wait(500ms);
    studio.shoot("chat");
    // The host's turn runs out.
    studio.wait(70s);
    studio.shoot("ended");
}

const Entries entries{
    {"caro-host", host},           {"caro-guest-seat", seatedGuest}, {"caro-guest", guest},
    {"caro-viewer-seat", watcher}, {"caro-viewer", viewer},
};

}  // namespace
}  // namespace gallery
