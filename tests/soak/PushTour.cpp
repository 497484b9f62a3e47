/*
 * Signs one user in and makes things happen around him, so that the server writes its pushes to
 * his link. The news, the chess table, the tournament game and the Caro matches follow each other
 * on one rig. House players act directly on the server, while the user acts through the app's own
 * services and network. What the server wrote is read from the link's log once all of it is over.
 */
#include "PushTour.h"

#include "Situations.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "local_server/Server.h"
#include "local_server/caro/House.h"
#include "local_server/chess/House.h"
#include "local_server/chess/TournamentTables.h"
#include "scenes/Client.h"
#include "scenes/Services.h"

namespace soak {
namespace {

using namespace local_server::chess;

// Commands about one user name lananh, the account that the tournament and Caro parts look up as
// well.
void hearNews(rig::Rig& rig)
{
    for (const char* command :
         {"notify lananh Hello", "announce Hello", "say Hello", "football Hanoi Hue", "tournament Spring",
          "congratulate lananh", "ruby lananh 50000", "level lananh 5", "type lananh 1", "keys lananh 2"})
        rig.console(command);
}

void join(rig::Rig& rig, const Table& table)
{
    // The request goes through the app, and the wait gives the answer time to arrive before the
    // script goes on.
    scenes::services().tableJoin.request({.tableId = table.id, .roomType = table.terms.roomType});
    rig.wait(1s);
}

void watchTable(rig::Rig& rig)
{
    auto& host = house(rig.server()).player("phaodau");
    auto& guest = house(rig.server()).player("songma");
    auto& viewer = house(rig.server()).player("thuha");
    Table& table = *host.host({.bet = 500, .isMystery = true});
    const auto command = [&](const std::string& verb) { rig.console(verb + ' ' + std::to_string(table.number)); };
    // Used for two games, each time with the guest ready before the host starts.
    const auto start = [&] {
        guest.ready();
        host.start();
        host.play();
    };

    host.invite("lananh");
    join(rig, table);
    guest.sitAt(table);
    host.changeStake(1'000);
    viewer.join(table);
    // Two bets, one on each side: the first is withdrawn by the viewer, the second taken by the
    // host. Both ids come from the reply to the offer.
    viewer.withdrawBet(viewer.offerBet(500, host.name()).dataAs<protocol::chess::ViewerBet>().betId);
    host.takeBet(viewer.offerBet(500, guest.name()).dataAs<protocol::chess::ViewerBet>().betId);
    start();
    command("pause");
    command("resume");
    command("draw");
    viewer.leave();
    viewer.join(table);
    host.kickViewer(viewer.name());
    start();
    guest.askForRestart();
    host.replyToRestart(true);
    guest.leave();
    // He has just left by himself and sits down again only to be kicked out, which is another way
    // for a seat to fall empty.
    guest.sitAt(table);
    host.kickGuest();
    command("close");
}

void awaitTournamentGame(rig::Rig& rig)
{
    auto& rival = house(rig.server()).player("totqua");
    const auto now = rig.server().now();
    // The table gets a time 5 s ahead. The join takes 1 s and the last wait 6 s, so with the rival
    // gone the script stays until 7 s have passed.
    const Table& table =
        openTournamentTable(rig.server(), rig.account("lananh"), rival.account(), {protocol::Id("m1"), now, now + 5s});
    join(rig, table);
    rival.join(table);
    rival.leave();
    rig.wait(6s);
}

/// The user hosts a Caro table, then sits at a house player's, who invites him, kicks him out and goes.
void playCaro(rig::Rig& rig)
{
    namespace caro = local_server::caro;
    using namespace Constants;
    using base::Json;
    using protocol::caro::MoveRecord;
    auto& guest = caro::house(rig.server()).player("carokhach");
    auto& viewer = caro::house(rig.server()).player("caroxem");
    auto& host = caro::house(rig.server()).player("caroban");
    // The script makes every move of these three itself, so they must not act on their own.
    for (auto* player : {&guest, &viewer, &host})
        player->plays = player->acceptsInvitations = false;

    // The lambdas below hold this pointer by reference. They must not run before it is set, and
    // setting it to another match turns them all to that one.
    caro::Match* match = nullptr;
    const auto send = [&](protocol::Type type, Json data = Json::object({})) {
        global().network->tcpSend({GROUP.GOMOKU, type, data.set("matchId", match->id.json())});
        rig.wait(500ms);
    };
    const auto ask = [&](caro::HousePlayer& player, protocol::Type type, Json data = Json::object({})) {
        player.ask(type, data.set("matchId", match->id.json()));
        rig.wait(500ms);
    };
    // The version is read at each call and must be one ahead of the match: at version 4 the move
    // carries 5.
    const auto move = [&](int player, int x) {
        return base::toJson(MoveRecord{.player = player, .version = match->version + 1, .x = x, .y = 7});
    };

    // Sent without the helper, which would need the id of a match that does not exist yet.
    global().network->tcpSend({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, protocol::caro::CreateMatch{500, 5min, {}}});
    rig.wait(500ms);
    match = caro::matches(rig.server()).matchOf(rig.account("lananh"));
    guest.sitAt(*match);
    send(TYPE.GET_INVITATION_PLAYERS);
    viewer.ask(TYPE.JOIN_MATCH, base::toJson(protocol::caro::JoinMatch{match->id, {}, false}), 0);
    ask(viewer, TYPE.SEND_CHAT_MESSAGE, Json::object({{"message", "Hello"}}));
    ask(viewer, TYPE.LEAVE_MATCH);
    ask(guest, TYPE.GUEST_READY);
    send(TYPE.HOST_START);
    send(TYPE.MAKE_A_MOVE, move(1, 1));
    ask(guest, TYPE.MAKE_A_MOVE, move(2, 12));
    rig.wait(6s);  // The playing time is told.
    rig.console("caro-restart " + std::to_string(match->number));
    ask(guest, TYPE.VERIFY_INVALID_MOVE);
    ask(guest, TYPE.GUEST_READY);
    send(TYPE.HOST_START);
    // The helper has already waited 500 ms after the start, so this makes a full 60 s.
    rig.wait(59'500ms);  // The user's time for a move runs out, and he says so.
    send(TYPE.FINISH_MATCH, Json::object({{"version", match->version}, {"reason", GAME_DATA.TIME_UP}}));
    ask(guest, TYPE.GUEST_READY);
    send(TYPE.HOST_START);
    // The third game is started so that the guest can leave in the middle of it.
    ask(guest, TYPE.LEAVE_MATCH);
    send(TYPE.LEAVE_MATCH);

    // From here on the helpers speak about the house player's match, where the user is the guest.
    match = host.host({.bet = 500, .time = 5min});
    ask(host, TYPE.INVITE_ALL_PLAYERS);
    ask(host, TYPE.INVITE_PLAYER, Json::object({{"username", "lananh"}}));
    // The user joins twice, since the first turn ends with him kicked out. The host leaves last,
    // and nothing uses the match after that.
    for (const auto leaves : {TYPE.KICK_GUEST, TYPE.LEAVE_MATCH}) {
        send(TYPE.JOIN_MATCH, base::toJson(protocol::caro::JoinMatch{match->id, {}, true}));
        ask(host, leaves);
    }
}

}  // namespace

std::vector<std::string> messagesOfPushTour()
{
    rig::Rig rig(rig::launch<scenes::Client>, {});
    rig.signIn();
    hearNews(rig);
    watchTable(rig);
    awaitTournamentGame(rig);
    playCaro(rig);
    // The texts are copied out of the log before the rig goes.
    return writtenByServer(rig.link());
}

}  // namespace soak
