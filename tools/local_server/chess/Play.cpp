/*
 * Takes a game from the guest's ready through the host's start to the moves, while a repeating job
 * sends the clocks to the table. startGame serves both the host's request and the timed start
 * after a break. The table's version keeps the boards in step: a move must carry the next number,
 * and an accepted one raises it. Time on a move is measured from turnStart, so a change of turn or
 * the end of a pause has to set it anew.
 */
#include "local_server/chess/Play.h"

#include "local_server/chess/Results.h"
#include "local_server/chess/SideBets.h"
#include "local_server/chess/Tables.h"
#include "local_server/chess/TournamentTables.h"

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;

namespace {

/// A player reports his own time-up. The server steps in only when he has kept quiet for this long.
constexpr auto timeUpPatience = 30s;

void syncClocks(Table& table)
{
    if (table.pausedAt)
        return;
    // Time left goes on falling below zero: at -29 s the table still waits for the player's own
    // report, and the first sync at -30 s or later ends the game against him.
    if (table.timeLeftForMove() <= -timeUpPatience)
        return endGame(table, table.turn, GAME_DATA.TIME_UP);
    table.push(TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES,
               TimeSync{
                   .version = table.version,
                   .hostRemainingTime = wholeSeconds(table.clockOf(Seat::Host)),
                   .guestRemainingTime = wholeSeconds(table.clockOf(Seat::Guest)),
                   .playerInTurn = table.chair(table.turn).user->username,
                   .remainingTimeForStep = wholeSeconds(table.timeLeftForMove()),
               });
}

/// An open table shows itself to anyone: that is how a room learns that its user has lost his place.
void sendDetails(const Request& request, Table& table)
{
    if (table.terms.password && table.roleOf(request.user()) == Role::None)
        return request.fail(ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE);
    request.succeed(table.details());
}

void getReady(const Request& request, Table& table)
{
    if (table.isPlaying() || awaitsFixture(table))
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    table.status = GAME_STATUS.READY;
    table.announce(request);
}

void start(const Request& request, Table& table)
{
    // During a break the status is READY already, so without isOnBreak the host could start the
    // next game before its timer does.
    if (table.status != GAME_STATUS.READY || table.isOnBreak || awaitsFixture(table))
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    startGame(table, &request);
}

// False when the record cannot be converted, names the other player or is not simply played by the
// rules. A move that succeeds has changed the position.
bool applyTo(rules::chess::Game& position, Seat mover, const MoveRecord& move)
{
    const auto record = toRules(move);
    return record && record->player == mover && std::holds_alternative<rules::chess::Played>(position.apply(*record));
}

void takeMove(const Request& request, Table& table)
{
    const Seat seat = *table.seatOf(request.user());
    auto& mover = table.chair(seat);
    const auto move = request.dataAs<MoveRecord>();
    // Must come before the other checks: the first copy has already raised the version and passed
    // the turn, so the repeat would fail both.
    if (move == mover.lastMove)
        return table.answer(request);  // Sent again, because the confirmation was lost.
    if (!table.isPlaying() || table.pausedAt)
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    // At version 12 only a move marked 13 is taken; anything else comes from a board that is
    // behind or ahead.
    if (move.version != table.version + 1)
        return request.fail(ERROR.OUT_OF_DATED_CHINESE_CHESS_TABLE_VERSION);
    if (seat != table.turn)
        return request.fail(ERROR.INVALID_MOVE_TURN_IN_CHINESE_CHESS_TABLE);
    // The last check, because it alters the position: a refusal after it would leave the board one
    // move ahead of the version and the turn.
    if (!applyTo(table.position, seat, move))
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);

    // Read before the turn and turnStart change, since the running clock depends on them.
    mover.clock = table.clockOf(seat);
    mover.lastMove = move;
    ++table.version;
    table.turn = opposite(seat);
    table.turnStart = request.server.now();
    table.announce(request, move);
    tables(request.server).moveMade.emit({table, move});
}

void noteHackedMove(const Request& request)
{
    request.server.log("A board refused a move: " + loggable(request.envelope));
    request.succeed();
}

}  // namespace

void startGame(Table& table, const Request* request)
{
    // Only a match of several games starts its count here, at its first game. With one game per
    // match the wins are left as they are.
    if (table.currentSet == 1 && table.terms.setNumber > 1)
        table.countWinsAnew();
    table.status = GAME_STATUS.PLAYING;
    table.isOnBreak = false;
    table.turnStart = table.server.now();
    // The same job carries the timer of a break, so it is renewed before the repeating sync is put
    // on it.
    table.job.renew();
    table.server.schedule().every(table.job, syncPeriod, [&table] { syncClocks(table); });
    // Done before the start message is built, which reports the bets as this leaves them.
    closeBetting(table);

    const GameStart start{table.stake(), table.nextGameBets, table.currentBets};
    if (request)
        table.announce(*request, start);
    else
        table.push(TYPE.HOST_START_CHINESE_CHESS_TABLE, start);
    tables(table.server).gameStarted.emit(table);
}

void setPaused(Table& table, bool paused)
{
    const auto now = table.server.now();
    // Has to precede the change of pausedAt, which decides how much time counts as spent. Paused
    // at 100 with 12 s spent and resumed at 150, the move gets the start 138, so still 12 s are
    // spent.
    table.turnStart = now - table.timeSpentOnMove();
    table.pausedAt = paused ? std::optional(now) : std::nullopt;
    // Though nobody asked, rooms take these two only as answers.
    table.send(table.message(paused ? TYPE.PAUSE_CHINESE_CHESS_TABLE : TYPE.RESUME_CHINESE_CHESS_TABLE,
                             CODE.SUCCESSFUL_REQUEST));
}

void addPlay(Server& server)
{
    const std::vector anyone{Role::Host, Role::Guest, Role::Viewer, Role::None};
    server.handle(GROUP.CHINESE_CHESS, {
                                           tableRoute(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, anyone, sendDetails),
                                           tableRoute(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE, {Role::Guest}, getReady),
                                           tableRoute(TYPE.HOST_START_CHINESE_CHESS_TABLE, {Role::Host}, start),
                                           tableRoute(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, players, takeMove),
                                           {TYPE.REPORT_HACKED_MOVE, noteHackedMove},
                                       });
}

}  // namespace local_server::chess
