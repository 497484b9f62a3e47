#include "PushTour.h"

#include "Situations.h"
#include "local_server/Server.h"
#include "local_server/chess/House.h"
#include "local_server/chess/TournamentTables.h"
#include "scenes/Client.h"
#include "scenes/Services.h"

namespace soak {
namespace {

using namespace local_server::chess;

void hearNews(rig::Rig& rig)
{
    for (const char* command :
         {"notify lananh Hello", "announce Hello", "say Hello", "football Hanoi Hue", "tournament Spring",
          "congratulate lananh", "ruby lananh 50000", "level lananh 5", "type lananh 1", "keys lananh 2"})
        rig.console(command);
}

void join(rig::Rig& rig, const Table& table)
{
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
    guest.sitAt(table);
    host.kickGuest();
    command("close");
}

void awaitTournamentGame(rig::Rig& rig)
{
    auto& rival = house(rig.server()).player("totqua");
    const auto now = rig.server().now();
    const Table& table =
        openTournamentTable(rig.server(), rig.account("lananh"), rival.account(), {protocol::Id("m1"), now, now + 5s});
    join(rig, table);
    rival.join(table);
    rival.leave();
    rig.wait(6s);
}

}  // namespace

std::vector<std::string> messagesOfPushTour()
{
    rig::Rig rig(rig::launch<scenes::Client>, {});
    rig.signIn();
    hearNews(rig);
    watchTable(rig);
    awaitTournamentGame(rig);
    return writtenByServer(rig.link());
}

}  // namespace soak
