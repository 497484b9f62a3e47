/*
 * Runs the tables of tournament games, whose two chairs are assigned before either player arrives.
 * Presence is then tracked chair by chair, and a scheduled job cancels the game at the kick-off
 * limit.
 */
#include "local_server/chess/TournamentTables.h"

#include "local_server/chess/Tables.h"

namespace local_server::chess {

using namespace protocol;

Table& openTournamentTable(Server& server, Account& host, Account& guest, Fixture fixture,
                           protocol::chess::CreateTable terms)
{
    terms.roomType = GAME_DATA.TOURNAMENT;
    auto& table = tables(server).open(host, std::move(terms));
    // Opening a table seats its host as present, but here he has yet to come.
    table.host.isPresent = false;
    table.guest.user = &guest;
    // Repeated now that there is a guest, so the status becomes WAITING. It also renews the job,
    // so the cancellation must be scheduled after it.
    table.prepareMatch();
    table.fixture = std::move(fixture);
    server.schedule().after(table.job, table.fixture->kickOff - server.now(),
                            [&table] { cancelTournamentTable(table); });
    return table;
}

void cancelTournamentTable(Table& table)
{
    table.push(TYPE.CANCEL_TOURNAMENT_TABLE);
    tables(table.server).close(table);
    // Listeners no longer find the table among the open ones, but can still read it and its
    // chairs.
    tables(table.server).cancelled.emit(table);
}

bool awaitsFixture(const Table& table)
{
    return table.fixture &&
           (table.server.now() < table.fixture->roundStart || !table.host.isPresent || !table.guest.isPresent);
}

void setPresence(Table& table, Seat seat, bool isPresent)
{
    table.chair(seat).isPresent = isPresent;
    // Done before details() is built, so that the others receive the new status.
    if (!table.guest.isPresent)
        table.status = GAME_STATUS.WAITING;
    const bool isHost = seat == Seat::Host;
    const Type joins = isHost ? TYPE.HOST_JOINS_TOURNAMENT_TABLE : TYPE.GUEST_JOINS_TOURNAMENT_TABLE;
    const Type leaves = isHost ? TYPE.HOST_LEAVES_TOURNAMENT_TABLE : TYPE.GUEST_LEAVES_TOURNAMENT_TABLE;
    table.push(isPresent ? joins : leaves, table.details(), table.chair(seat).user);
}

}  // namespace local_server::chess
