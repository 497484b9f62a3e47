#include "local_server/chess/Results.h"

#include "local_server/Ledger.h"
#include "local_server/Terms.h"
#include "local_server/chess/Play.h"
#include "local_server/chess/Seating.h"
#include "local_server/chess/SideBets.h"
#include "local_server/chess/Tables.h"
#include "protocol/chess/BoardReports.h"

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

namespace {

/// A player's clock runs on until his move is confirmed, so he may see his time run out a little before the table does.
constexpr auto timeUpReportLead = std::chrono::seconds(1);

/// Gives what the winner received. A loser who has spent his Ruby during the game pays what he has left.
Money payStake(Table& table, Account& winner, Account& loser)
{
    const Money lost = std::min(table.stake(), loser.money);
    const Money winnings = terms::winningsOf(lost);
    if (lost > 0) {
        adjustMoney(table.server, loser, -lost, GAME_DATA.BET,
                    {.gameId = GROUP.CHINESE_CHESS, .referenceUser = winner.username});
        adjustMoney(table.server, winner, winnings, GAME_DATA.BET,
                    {.gameId = GROUP.CHINESE_CHESS, .referenceUser = loser.username});
    }
    return winnings;
}

GameFinish settle(Table& table, Seat losingSeat, int reason)
{
    auto& winner = table.chair(opposite(losingSeat));
    auto& loser = table.chair(losingSeat);
    ++winner.wins;
    ++winner.user->chess.win;
    ++loser.user->chess.lose;
    const Money winnings = payStake(table, *winner.user, *loser.user);
    const Money award = settleBets(table, *winner.user);
    return {
        table.player(opposite(losingSeat)), table.player(losingSeat), reason, GAME_STATUS.FINISHED, winnings, award};
}

SetOutcome whatFollows(const Table& table, const Chair& loser)
{
    if (table.fixture || !loser.isPresent)
        return {};
    if (loser.user->money < table.stake())
        return {.kickReason = KickReason{GAME_DATA.UNQUALIFIED_SET_GAME, loser.user->username}};
    if (table.currentSet < table.terms.setNumber)
        return {.breakTime = breakTime};
    return {};
}

void conclude(Table& table, const GameOver& result)
{
    tables(table.server).gameOver.emit(result);
    ++table.gamesOver;
    ++table.version;
    if (table.fixture)
        tables(table.server).close(table);
}

void takeBreak(Table& table)
{
    ++table.currentSet;
    table.prepareGame(GAME_STATUS.READY);
    table.isOnBreak = true;
    table.server.schedule().after(table.job, breakTime, [&table] {
        // A room that was rebuilt during the break ignores the start; the next sync then shows that it is behind.
        ++table.version;
        startGame(table);
    });
}

/// Whether the clock of the player in that seat has run out, give or take what his report took to arrive. A report
/// names no game: one that was held up on the way may arrive when the next game has begun.
bool hasRunOutOfTime(const Table& table, Seat seat)
{
    return table.turn == seat && table.timeLeftForMove() <= timeUpReportLead;
}

void concede(const Request& request, Table& table)
{
    const auto report = request.dataAs<FinishRequest>();
    const std::array reasons{GAME_DATA.CHECKMATED, GAME_DATA.STALEMATED, GAME_DATA.TIME_UP, GAME_DATA.RESIGNED};
    if (!table.isPlaying() || report.loser != request.user().username ||
        std::ranges::count(reasons, report.reason) == 0)
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    const Seat seat = *table.seatOf(request.user());
    if (report.reason == GAME_DATA.TIME_UP && !hasRunOutOfTime(table, seat))
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    endGame(table, seat, report.reason, &request);
}

void askForRestart(const Request& request, Table& table)
{
    if (!table.isPlaying())
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    const Seat seat = *table.seatOf(request.user());
    table.wantsRestart = seat;
    table.answer(request);
    request.server.connections().send(table.chair(opposite(seat)).user->username,
                                      table.message(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE,
                                                    CODE.SERVER_REQUEST,
                                                    base::toJson(RestartQuestion{request.user().username})));
}

void replyToRestart(const Request& request, Table& table)
{
    if (table.wantsRestart != opposite(*table.seatOf(request.user())))
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    table.wantsRestart.reset();
    table.answer(request);
    if (request.dataAs<RestartReply>().allow)
        drawGame(table, RestartReason::AgreedDraw);
}

}  // namespace

void endGame(Table& table, Seat loser, int reason, const Request* report)
{
    auto finish = settle(table, loser, reason);
    finish.set = whatFollows(table, table.chair(loser));
    if (report)
        table.announce(*report, finish);
    else
        table.push(TYPE.FINISHES_CHINESE_CHESS_TABLE, finish);
    conclude(table, {table, loser, reason, *finish.winningMoney});

    if (finish.set.kickReason)
        makeViewer(table, loser);
    else if (finish.set.breakTime == breakTime)
        takeBreak(table);
    else
        table.prepareMatch();
}

void drawGame(Table& table, RestartReason reason)
{
    refundBets(table, table.currentBets);
    table.push(TYPE.RESTARTS_CHINESE_CHESS_TABLE, Restart{reason});
    conclude(table, {.table = table, .reason = GAME_DATA.DRAW});
    table.prepareGame(GAME_STATUS.WAITING);
}

void addResults(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS,
                  {
                      tableRoute(TYPE.FINISHES_CHINESE_CHESS_TABLE, players, concede),
                      tableRoute(TYPE.REQUEST_TO_RESTART_CHINESE_CHESS_TABLE, players, askForRestart),
                      tableRoute(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE, players, replyToRestart),
                  });
}

}  // namespace local_server::chess
