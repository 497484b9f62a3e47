/*
 * Governs who sits and who watches: joining, quitting, being kicked and staying away too long.
 * leaveTable is the common way out for a user who goes: a viewer is just removed, while a player
 * first forfeits a running game and then has his chair emptied by vacate. Both ways of joining
 * check everything before they call leaveTable on the old place, so a refused user stays where he
 * was. Tournament tables keep their chairs for their players and only note who is present.
 */
#include "local_server/chess/Seating.h"

#include "local_server/Terms.h"
#include "local_server/chess/Results.h"
#include "local_server/chess/SideBets.h"
#include "local_server/chess/Tables.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/chess/Room.h"

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

namespace {

/// When the host goes, his guest takes over the table, if rooms are told to offer that. Otherwise it closes.
void vacate(Table& table, Seat seat)
{
    if (seat == Seat::Host) {
        if (!table.guest.user || table.server.state<Offer>().environment.isActiveSwitchRole != true)
            return tables(table.server).close(table);
        // The guest's chair is copied before it is emptied below; the other order would lose him.
        table.host = table.guest;
    }
    table.guest = {};
    // The pair has changed, so the score starts again and bets on their next game are paid back.
    table.countWinsAnew();
    refundBets(table, table.nextGameBets);
    table.prepareMatch();
}

void removeViewer(Table& table, const Account& viewer)
{
    std::erase(table.viewers, &viewer);
    dropOpenOffer(table, viewer);
}

// Who hears of it depends on the case. Between games a departure is pushed for host and guest
// alike. In a running game a guest's is not, and a host's only when the reason is something other
// than QUIT, such as DISCONNECTED.
void leaveChair(Table& table, Seat seat, int reason)
{
    const Departure departure{table.chair(seat).user->username};
    // Kept from before endGame, after which the table is no longer playing.
    const bool forfeits = table.isPlaying();
    if (table.fixture && !forfeits)
        return setPresence(table, seat, false);

    // Must be set before endGame: it gives an absent loser neither a break nor a place among the
    // viewers. Otherwise he could be made a viewer there, and his chair vacated twice.
    table.chair(seat).isPresent = false;
    if (forfeits)
        endGame(table, seat, reason);
    // endGame has already closed a tournament table, so there is no chair to pass on.
    if (table.fixture)
        return;

    // News of a quit would take a result off the screen. Only for QUIT does the result offer a guest the host's chair.
    if (seat == Seat::Host && (!forfeits || reason != GAME_DATA.QUIT))
        table.push(TYPE.KILL_CHINESE_CHESS_TABLE, departure);
    else if (!forfeits)
        table.push(TYPE.GUEST_QUITS_CHINESE_CHESS_TABLE, departure);
    vacate(table, seat);
}

std::optional<Error> objectionToJoining(const Request& request, const Table* table)
{
    const auto& user = request.user();
    if (!table)
        return ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE;
    // Comes before the other objections, so that a user who already has a place can join again,
    // even in the middle of his game.
    if (table->roleOf(user) != Role::None)
        return std::nullopt;
    if (std::ranges::count(table->banned, &user) > 0)
        return ERROR.PLAYERS_BANNED_YOU;
    if (table->terms.password && table->terms.password != request.dataAs<JoinTable>().password)
        return ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE;
    if (isPlaying(request.server, user))
        return ERROR.JOIN_ONE_MATCH_AT_ONE;
    return std::nullopt;
}

/// A user gets the place that is his already, and otherwise watches.
void join(const Request& request)
{
    auto& user = request.user();
    auto* table = tables(request.server).find(request.dataAs<JoinTable>().tableId);
    if (const auto objection = objectionToJoining(request, table))
        return request.fail(*objection);

    if (table->roleOf(user) == Role::None) {
        leaveTable(request.server, user);
        // A chair without a role belongs to a tournament player who was marked absent; he gets it
        // back instead of becoming a viewer.
        if (const auto seat = table->seatOf(user)) {
            setPresence(*table, *seat, true);
        } else {
            // Pushed before he is added, so the news goes to those who were there already.
            table->push(TYPE.VIEWER_JOINS_CHINESE_CHESS_TABLE, playerOf(user));
            table->viewers.push_back(&user);
        }
    }
    table->answer(request, JoinAnswer{table->roleOf(user)});
}

void joinAsGuest(const Request& request)
{
    auto& user = request.user();
    auto* table = tables(request.server).find(request.dataAs<JoinTable>().tableId);
    if (const auto objection = objectionToJoining(request, table))
        return request.fail(*objection);

    if (table->roleOf(user) != Role::Guest) {
        // The second test keeps a host from playing against himself.
        if (table->guest.user || table->seatOf(user))
            return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
        if (user.money < table->stake())
            return request.fail(ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET);
        // This also takes a viewer of this very table off its list before he sits down, so that he
        // does not hold two places.
        leaveTable(request.server, user);
        table->guest = {.user = &user, .isPresent = true, .clock = table->terms.time};
        table->status = GAME_STATUS.WAITING;
        table->push(TYPE.GUEST_JOINS_CHINESE_CHESS_TABLE, table->player(Seat::Guest), &user);
    }
    table->answer(request, JoinAnswer{Role::Guest});
}

/// A room also says this of a table that is gone, or that its user was put out of.
void quit(const Request& request)
{
    const auto* table = tables(request.server).tableOf(request.user());
    // An exit that names another table must not cost the user his present place, so it is answered
    // with success and nothing more.
    if (table && table->id == request.dataAs<TableRequest>().tableId)
        leaveTable(request.server, request.user());
    request.succeed();
}

void kickGuest(const Request& request, Table& table)
{
    if (!table.guest.user || table.isPlaying() || table.fixture)
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    // Announced while the guest still has his chair: vacate clears the user whose name is sent.
    table.announce(request, GuestKicked{table.guest.user->username});
    vacate(table, Seat::Guest);
}

void kickViewer(const Request& request, Table& table)
{
    const auto* viewer = request.server.accounts().find(request.dataAs<TableUserRequest>().username);
    if (!viewer || table.roleOf(*viewer) != Role::Viewer)
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    table.announce(request, ViewerKicked{viewer->username, request.user().username});
    removeViewer(table, *viewer);
    // objectionToJoining looks here, so a kicked viewer cannot come back to this table. A kicked
    // guest is not listed and can.
    table.banned.push_back(viewer);
}

}  // namespace

// Watching a running game does not count; the user must have a chair in it.
bool isPlaying(Server& server, const Account& user)
{
    const auto* table = tables(server).tableOf(user);
    return table && table->isPlaying() && table->seatOf(user);
}

// The reason matters only to a player in a running game, where it becomes the reason for his loss.
void leaveTable(Server& server, Account& user, int reason)
{
    auto* table = tables(server).tableOf(user);
    if (!table)
        return;
    if (const auto seat = table->seatOf(user))
        return leaveChair(*table, *seat, reason);
    removeViewer(*table, user);
    table->push(TYPE.VIEWER_QUITS_CHINESE_CHESS_TABLE, Departure{user.username});
}

// For a loser who can no longer pay the stake. He joins the viewers first, because vacate empties
// the chair that points to him.
void makeViewer(Table& table, Seat seat)
{
    table.viewers.push_back(table.chair(seat).user);
    vacate(table, seat);
}

void addSeating(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS,
                  {
                      {TYPE.USER_JOINS_CHINESE_CHESS_TABLE, join},
                      {TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, joinAsGuest},
                      {TYPE.EXITS_CHINESE_CHESS_TABLE, quit},
                      tableRoute(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE, {Role::Host}, kickGuest),
                      tableRoute(TYPE.KICK_VIEWER, players, kickViewer),
                  });
    // A long absence counts as leaving, so it forfeits a running game with the reason
    // DISCONNECTED.
    leaveAfterAbsence(server, [&server](Account& user) { leaveTable(server, user, GAME_DATA.DISCONNECTED); });
}

}  // namespace local_server::chess
