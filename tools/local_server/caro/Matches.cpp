/*
 * Holds the open Caro tables and carries out what changes them as a whole: opening, closing,
 * leaving, ending a game and starting over. A stored clock is exact only as of the end of that
 * side's last turn, so the time left is worked out from turnStart on each question. Details,
 * summaries and time reports are built from that state. endGame and restart first bring the table
 * into its new state, then tell the people there, and last emit gameEnded where the game was won
 * or drawn.
 */
#include "local_server/caro/Matches.h"

#include "local_server/Ledger.h"
#include "local_server/TableRows.h"
#include "local_server/Terms.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server::caro {

using namespace protocol;
using namespace protocol::caro;
using base::Json;

namespace {

// Money is left out here, while the seated players' rows in details include it.
Player brief(const Account& user)
{
    return {.username = user.username, .level = user.caro.level};
}

Json snapshotOf(const std::vector<rules::caro::Cell>& stones)
{
    Json::Array pairs;
    // Pairs are zero-based with the row first, as in a move's x and y: column 1, row 2 becomes [1,
    // 0].
    for (const auto cell : stones)
        pairs.push_back(Json::array({cell.row - 1, cell.col - 1}));
    return Json::array(std::move(pairs));
}

std::chrono::seconds wholeSeconds(Duration time)
{
    // Rounding up keeps a running clock from showing zero too early: 200 ms left is sent as 1 s.
    // Time below zero is sent as 0.
    return std::chrono::ceil<std::chrono::seconds>(std::max(time, Duration::zero()));
}

}  // namespace

// Accounts are compared by address, so the caller must pass the server's own Account object and
// not a copy.
Role Match::roleOf(const Account& user) const
{
    if (host == &user)
        return Role::Host;
    if (guest == &user)
        return Role::Guest;
    return std::ranges::count(viewers, &user) > 0 ? Role::Viewer : Role::None;
}

Duration Match::clockOf(bool ofHost, Time now) const
{
    const Duration left = ofHost ? hostClock : guestClock;
    // Only the side on turn loses time. If the host has 300 s stored and his turn began 20 s ago,
    // he has 280 s, while the guest's stored value stands. Outside a game both stored values
    // stand.
    return isPlaying() && isHostTurn == ofHost ? left - (now - turnStart) : left;
}

Duration Match::timeLeftForMove(Time now) const
{
    // The result may be negative: 75 s into a turn gives -15 s. watchClocks needs that to measure
    // its grace, so rounding to zero is left to wholeSeconds.
    return isPlaying() ? Duration(timeForOneStep) - (now - turnStart) : Duration(timeForOneStep);
}

MatchDetails Match::details(Time now, bool includeMoves) const
{
    const auto seated = [&](const Account& user, bool isHost) {
        return Seated{.username = user.username,
                      .avatar = user.avatar,
                      .money = user.money,
                      .level = user.caro.level,
                      .remainingTime = wholeSeconds(clockOf(isHost, now))};
    };
    MatchDetails details{
        .version = version,
        .number = number,
        .bet = terms.bet,
        .time = terms.time,
        .password = terms.password,
        .winningBet = terms::winningsOf(terms.bet),
        .host = seated(*host, true),
        .remainingTimeForStep = wholeSeconds(timeLeftForMove(now)),
        .timeForOneStep = timeForOneStep,
        .status = status,
        .hostWinCount = hostWins,
        .guestWinCount = guestWins,
        .isHostTurn = isHostTurn,
    };
    if (guest)
        details.guest = seated(*guest, false);
    // The list is created even when nobody watches, so viewers is then present and empty and not
    // absent.
    details.viewers.emplace();
    for (const auto* viewer : viewers)
        details.viewers->push_back(brief(*viewer));
    if (includeMoves) {
        details.hostMovesSnapshot = snapshotOf(hostStones);
        details.guestMovesSnapshot = snapshotOf(guestStones);
    }
    return details;
}

PlayingTime Match::playingTime(Time now) const
{
    return {.matchId = id,
            .version = version,
            .hostRemainingTime = wholeSeconds(clockOf(true, now)),
            .guestRemainingTime = wholeSeconds(clockOf(false, now)),
            .isHostTurn = isHostTurn,
            .remainingTimeForStep = wholeSeconds(timeLeftForMove(now))};
}

MatchSummary Match::summary() const
{
    MatchSummary summary{
        .id = id,
        .number = number,
        .status = status,
        .host = brief(*host),
        .time = terms.time,
        .bet = terms.bet,
        .hostWinCount = hostWins,
        .guestWinCount = guestWins,
    };
    describeCompany(summary, terms.password, guest, viewers, brief);
    return summary;
}

void fillAllButCentre(Match& match)
{
    using namespace rules::caro;
    // Adding one before halving gives the middle of an odd side: a side of 15 would give 8.
    constexpr Cell centre{(colCount + 1) / 2, (rowCount + 1) / 2};
    match.hostStones.clear();
    match.guestStones.clear();
    // Pairs alike along each row, shifted by two from row to row; the centre is among the host's.
    for (int col = 1; col <= colCount; ++col)
        for (int row = 1; row <= rowCount; ++row)
            if (const Cell cell{col, row}; cell != centre)
                ((col + 2 * row) % 4 < 2 ? match.hostStones : match.guestStones).push_back(cell);
    match.game = Game({Mark::X, match.hostStones}, {Mark::O, match.guestStones}, Mark::X);
    // The version rises by one for each stone, as it would through makeMove, so the next move must
    // carry the version after this sum.
    match.version += static_cast<int>(match.hostStones.size() + match.guestStones.size());
    match.isHostTurn = true;
}

Match& Matches::open(Account& host, CreateMatch terms)
{
    // With the time in it, no table of an earlier run has the same name.
    const int number = ++opened_;
    // The number rises from 1 and is not used again during the run, which keeps two tables opened
    // at the same instant apart.
    const Id id(fmt::format("caro-{:x}-{}", server_.now().time_since_epoch().count(), number));
    // The list keeps a table at the same address while others open and close. The timers in
    // Play.cpp and the callers of find hold on to it by reference or pointer.
    auto& match = open_.emplace_back();
    match.id = id;
    match.number = number;
    match.terms = std::move(terms);
    match.host = &host;
    match.hostClock = match.guestClock = match.terms.time;
    return match;
}

void Matches::close(Match& match)
{
    // The id is taken before the table goes.
    const MatchRequest named{match.id};
    const auto tell = [&](const Account* user) {
        if (user && user != match.host)
            server_.push(user->username, GROUP.GOMOKU, TYPE.HOST_LEAVE,
                         base::toJson(named).set("username", match.host->username));
    };
    // People are told before the erase, since the message needs the host's name and the lists of
    // the table. A free guest's chair gives null, which tell skips.
    tell(match.guest);
    std::ranges::for_each(match.viewers, tell);
    // This destroys the table together with its job, so the caller's reference must not be used
    // afterwards.
    std::erase_if(open_, [&](const Match& open) { return &open == &match; });
}

Match* Matches::find(const Id& id)
{
    const auto found = std::ranges::find(open_, id, &Match::id);
    return found == open_.end() ? nullptr : &*found;
}

Match* Matches::matchOf(const Account& user)
{
    const auto found =
        std::ranges::find_if(open_, [&](const Match& match) { return match.roleOf(user) != Role::None; });
    return found == open_.end() ? nullptr : &*found;
}

void Matches::leave(Account& user, int reason)
{
    auto* match = matchOf(user);
    if (!match)
        return;
    const Role role = match->roleOf(user);
    // The game is settled while both players still sit at the table, because endGame pays and
    // names both of them.
    if (match->isPlaying() && role != Role::Viewer)
        endGame(*match, role == Role::Host, reason);
    if (role == Role::Host)
        return close(*match);

    // A guest who leaves a game at version 12 causes two messages: the end of the game with 13,
    // then his leaving with 14.
    ++match->version;
    if (role == Role::Guest) {
        // The seat is cleared before the push, so the one who leaves is not among those told.
        match->guest = nullptr;
        match->status = GAME_STATUS.NEW;
        push(*match, TYPE.GUEST_LEAVE, Json::object({{"username", user.username}, {"version", match->version}}));
    } else {
        std::erase(match->viewers, &user);
        push(*match, TYPE.VIEWER_LEAVE, Json::object({{"username", user.username}, {"version", match->version}}));
    }
}

std::vector<const Account*> Matches::peopleAt(const Match& match)
{
    std::vector<const Account*> people{match.host};
    if (match.guest)
        people.push_back(match.guest);
    people.insert(people.end(), match.viewers.begin(), match.viewers.end());
    return people;
}

void Matches::endGame(Match& match, bool hostLost, int reason, const Account* except)
{
    Account& loser = hostLost ? *match.host : *match.guest;
    Account& winner = hostLost ? *match.guest : *match.host;
    // The loser pays no more than he has: with a stake of 500 and 300 in hand, he loses 300 and
    // the winner's share is worked out from 300. With nothing in hand no money moves, but the win
    // still counts.
    if (const Money lost = std::min(match.terms.bet, loser.money); lost > 0) {
        adjustMoney(server_, loser, -lost, GAME_DATA.BET, {.gameId = GROUP.GOMOKU, .referenceUser = winner.username});
        adjustMoney(server_, winner, terms::winningsOf(lost), GAME_DATA.BET,
                    {.gameId = GROUP.GOMOKU, .referenceUser = loser.username});
    }
    ++(hostLost ? match.guestWins : match.hostWins);
    ++winner.caro.win;
    ++loser.caro.lose;
    // Both clocks are stored while the status is still PLAYING and the turn unchanged, since
    // clockOf needs both. After the next lines it would return the old stored values, and the last
    // turn's time would be lost.
    match.hostClock = match.clockOf(true, server_.now());
    match.guestClock = match.clockOf(false, server_.now());
    match.status = GAME_STATUS.WAITING;
    match.isHostTurn = true;  // The details tell who opens the next game.
    // Renewing job ends the clock checks, the time reports and a pending wait for a report, so
    // none of them acts on the finished game.
    match.job.renew();
    ++match.version;
    push(match, TYPE.FINISH_MATCH,
         Finished{.matchId = match.id, .winner = {winner.username}, .reason = reason, .version = match.version},
         except);
    // Listeners are called last, when the table already shows its state after the game.
    gameEnded.emit({&match, hostLost, reason});
}

void Matches::restart(Match& match, std::optional<int> reason)
{
    // No money moves and no win is counted here. The old stones stay until hostStart clears them.
    match.status = match.guest ? GAME_STATUS.WAITING : GAME_STATUS.NEW;
    match.isHostTurn = true;
    match.job.renew();
    ++match.version;
    push(match, TYPE.RESTART_MATCH, reason ? Json::object({{"reason", *reason}}) : Json::object({}));
    // Only a draw counts as the end of a game; a restart for another cause, or without a reason,
    // emits nothing. hostLost stays empty, which marks the draw.
    if (reason == GAME_DATA.DRAW)
        gameEnded.emit({.match = &match, .reason = *reason});
}

}  // namespace local_server::caro
