/*
 * Ties tournament matches to chess tables: a player's request to join opens the table while the
 * match may still be played, and the table's events bring the result back. The match keeps the
 * table's id and the table's fixture keeps the match's id, so each can be found from the other. A
 * finished game and a cancelled one both end in a call to decide, unless the match already has a
 * result. A started game changes nothing stored and only causes a new announcement.
 */
#include "local_server/chess/History.h"
#include "local_server/chess/House.h"
#include "local_server/chess/TournamentTables.h"
#include "local_server/tournaments/Tournament.h"

#include <algorithm>

namespace local_server::tournaments {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

/// How long a house player takes to come to the table that a user opened.
constexpr auto houseArrival = 1s;

// Takes the full record from matchRecords, which adds scores, players and status, and falls back
// to the plain match if its id is not in the round. The id of a table that no longer exists is
// cleared in the copy only; the stored match keeps it.
JoinMatchAnswer answerOf(Server& server, const Tournament& tournament, const TournamentMatch& match)
{
    const auto records = matchRecords(server, tournament, match.roundIndex);
    const auto found = std::ranges::find(records, match.id, &TournamentMatch::id);
    auto record = found == records.end() ? match : *found;
    if (!chess::tables(server).find(record.chineseChessTableId))
        record.chineseChessTableId = {};
    return {std::move(record)};
}

bool mayOpenTable(Server& server, const Tournament& tournament, const TournamentMatch& match, const Account& user)
{
    const auto* round = tournament.round(match.roundIndex);
    const bool isPlayer = user.username == match.firstPlayerUsername || user.username == match.secondPlayerUsername;
    // The end of the waiting time is exclusive: with a beginning at 12:00:00 and a waiting time of
    // 300 seconds, 12:04:59 passes and 12:05:00 does not. A time before the beginning passes too.
    return isPlayer && !match.result && round && !round->isClosed && match.roundIndex == tournament.currentRoundIndex &&
           server.now().time_since_epoch() < round->beginning + std::chrono::seconds(tournament.roundWaitingTime);
}

/// The second player hosts; a house player comes to the table by himself.
void openTable(Server& server, Tournament& tournament, TournamentMatch& match)
{
    const auto& round = *tournament.round(match.roundIndex);
    // A house entrant's account comes through houseEntrant, everyone else's from the accounts by
    // name. If either account is null, the match stays without a table.
    const auto accountOf = [&](const std::string& username) -> Account* {
        if (tournament.isHouseEntrant(username))
            return &houseEntrant(server, tournament, username).account();
        return server.accounts().find(username);
    };
    auto* host = accountOf(match.secondPlayerUsername);
    auto* guest = accountOf(match.firstPlayerUsername);
    if (!host || !guest)
        return;
    const Time roundStart(round.beginning);
    auto& table = chess::openTournamentTable(
        server, *host, *guest, {match.id, roundStart, roundStart + std::chrono::seconds(tournament.roundWaitingTime)},
        {.time = std::chrono::minutes(10),
         .isMystery = tournament.summary.gameType == static_cast<int>(GameType::MYSTERY_CHESS)});
    match.chineseChessTableId = table.id;
    for (const auto* name : {&match.firstPlayerUsername, &match.secondPlayerUsername}) {
        if (!tournament.isHouseEntrant(*name))
            continue;
        // The id and the name are copied because the table or the match may be gone when the delay
        // ends. The table is looked up again, and nobody joins if it has closed.
        server.schedule().after(server.lifetime(), houseArrival, [&server, tableId = table.id, username = *name] {
            auto& player = chess::house(server).player(username);
            if (auto* at = chess::tables(server).find(tableId)) {
                player.habits = chess::Habits::lively();
                player.join(*at);
            }
        });
    }
}

void joinMatch(const Request& request)
{
    const auto asked = request.dataAs<JoinMatchRequest>();
    auto& server = request.server;
    auto* tournament = tournaments(server).find(asked.tournamentId);
    auto* match = tournament ? tournament->match(asked.matchId) : nullptr;
    if (!match)
        return request.fail(ERROR.INVALID_ACTION);
    // An existing table is reused, so the second player to ask gets the same one. When no table
    // may be opened the request still succeeds, with an empty table id in the answer.
    if (!chess::tables(server).find(match->chineseChessTableId) &&
        mayOpenTable(server, *tournament, *match, request.user())) {
        openTable(server, *tournament, *match);
        announce(server, *tournament);
    }
    request.succeed(answerOf(server, *tournament, *match));
}

/// The last game that the history kept, if it is this table's.
Id recordedGame(Server& server, const std::string& winner, const std::string& loser)
{
    const auto& games = chess::history(server).games;
    if (games.empty() || games.front().summary.winnerUsername != winner || games.front().summary.loserUsername != loser)
        return {};
    return games.front().summary.gameId;
}

void recordResult(Server& server, const chess::GameOver& over)
{
    if (!over.table.fixture)
        return;
    const auto [tournament, match] = tournaments(server).findMatch(over.table.fixture->matchId);
    if (!match || match->result)
        return;
    // No loser means a draw, which is passed on without winner, reason or game id.
    if (!over.loser)
        return decide(server, *tournament, *match, TournamentMatchResult::DRAW);
    const auto& loser = over.table.chair(*over.loser).user->username;
    const auto& winner = over.table.chair(opposite(*over.loser)).user->username;
    decide(server, *tournament, *match, TournamentMatchResult::WIN_LOSE, winner, over.reason,
           recordedGame(server, winner, loser));
}

/// A game that was not played by its kick-off: whoever came wins it, and when both came, the one who kept it waiting.
void recordCancellation(Server& server, const chess::Table& table)
{
    if (!table.fixture)
        return;
    const auto [tournament, match] = tournaments(server).findMatch(table.fixture->matchId);
    if (!match || match->result)
        return;
    if (!table.host.isPresent && !table.guest.isPresent)
        return decide(server, *tournament, *match, TournamentMatchResult::BOTH_LOSE);
    if (table.host.isPresent != table.guest.isPresent) {
        const auto& present = table.host.isPresent ? table.host : table.guest;
        return decide(server, *tournament, *match, TournamentMatchResult::WIN_LOSE, present.user->username,
                      absentReason);
    }
    // Both players are present here. READY means that the guest had done his part and the host did
    // not start, so the guest wins; in any other status the host wins because the guest was not
    // ready.
    const bool guestWasReady = table.status == GAME_STATUS.READY;
    const auto& winner = guestWasReady ? table.guest : table.host;
    decide(server, *tournament, *match, TournamentMatchResult::WIN_LOSE, winner.user->username,
           guestWasReady ? notStartedReason : notReadyReason);
}

void showStart(Server& server, const chess::Table& table)
{
    if (!table.fixture)
        return;
    // The playing status is not stored: matchRecords works it out from the table, so a fresh push
    // is enough to show it.
    if (const auto [tournament, match] = tournaments(server).findMatch(table.fixture->matchId); tournament)
        announce(server, *tournament);
}

}  // namespace

void addTournamentGames(Server& server)
{
    auto& all = chess::tables(server);
    all.gameStarted.listen(server.lifetime(), [&server](const chess::Table& table) { showStart(server, table); });
    all.gameOver.listen(server.lifetime(), [&server](const chess::GameOver& over) { recordResult(server, over); });
    all.cancelled.listen(server.lifetime(),
                         [&server](const chess::Table& table) { recordCancellation(server, table); });
    server.handle(GROUP.CHINESE_CHESS, {{TYPE.JOIN_TOURNAMENT_MATCH, joinMatch}});
}

}  // namespace local_server::tournaments
