/*
 * Finds rounds and matches in the stored tournaments and builds the records that clients see.
 * Stored matches hold little more than players, result and table id; scores, status, avatars and
 * online flags are worked out for each answer on copies. The standings are also recomputed from
 * the results each time, so no running total can get out of step with them. A round's match
 * records use the standings of the round before, and detailOf and announce put these pieces
 * together for the tournament page.
 */
#include "local_server/chess/Tables.h"
#include "local_server/tournaments/Tournament.h"

#include <algorithm>

namespace local_server::tournaments {

using namespace protocol;

Round* Tournament::round(int index)
{
    // Round numbers start at 1: with three rounds, 1 to 3 give elements 0 to 2, while 0 and 4 give
    // null. Callers rely on that null to refuse a bad index.
    return index >= 1 && index <= std::ssize(rounds) ? &rounds[static_cast<std::size_t>(index) - 1] : nullptr;
}

const Round* Tournament::round(int index) const
{
    // The cast lets both overloads share one range check; the other overload changes nothing
    // itself.
    return const_cast<Tournament*>(this)->round(index);
}

TournamentMatch* Tournament::match(const Id& matchId)
{
    for (auto& each : rounds) {
        const auto found = std::ranges::find(each.matches, matchId, &TournamentMatch::id);
        if (found != each.matches.end())
            return &*found;
    }
    return nullptr;
}

bool Tournament::isHouseEntrant(std::string_view username) const
{
    return std::ranges::find(houseEntrants, username) != houseEntrants.end();
}

void Tournament::moveBy(Duration by)
{
    // The tournament and its rounds must move together. Moving a round's beginning and planned end
    // by the same amount keeps its length.
    setBeginning(Time(beginning + by));
    for (auto& each : rounds) {
        each.beginning += by;
        each.plannedEnd += by;
    }
}

Tournament* Tournaments::find(const Id& id)
{
    // The pointer leads into the stored list, so changes made through it are kept, but it must not
    // outlive the element.
    const auto found = std::ranges::find(all, id, [](const Tournament& each) { return each.summary.id; });
    return found == all.end() ? nullptr : &*found;
}

std::pair<Tournament*, TournamentMatch*> Tournaments::findMatch(const Id& matchId)
{
    for (auto& tournament : all) {
        if (auto* match = tournament.match(matchId))
            return {&tournament, match};
    }
    return {nullptr, nullptr};
}

namespace {

double secondsBetween(Duration from, Duration to)
{
    // A moment already past gives 0 instead of a negative wait: from 100 s to 160 s is 60, from
    // 160 s to 100 s is 0.
    return std::max(0.0, std::chrono::duration<double>(to - from).count());
}

std::string avatarOf(Server& server, const Tournament& tournament, const std::string& username)
{
    // The account comes first, so a changed avatar shows at once; the copy from registration
    // serves only when there is no account.
    if (const auto* account = server.accounts().find(username))
        return account->avatar;
    const auto found = std::ranges::find(tournament.registers, username, &Registrant::username);
    return found == tournament.registers.end() ? std::string("000") : found->avatar;
}

/// What each player has gathered over some rounds.
struct Tally {
    std::string username;
    double score = 0;
    // The sum of the running scores after each round, so early points count more: win, loss, win
    // gives 1 + 1 + 2 = 4, while loss, win, win gives 0 + 1 + 2 = 3.
    double accumulated = 0;
    int whites = 0;
    int whiteWins = 0;
    std::vector<std::optional<std::string>> colors;
    // Someone met twice is listed twice and then counts twice in the Buchholz sum. Byes add
    // nobody.
    std::vector<std::string> opponents;
};

/// The points of each side of a decided pairing, first and second.
std::pair<double, double> pointsOf(const TournamentMatch& match)
{
    switch (static_cast<TournamentMatchResult>(match.result.value_or(0))) {
    case TournamentMatchResult::WIN_LOSE:
        // Any winner other than the first player gives the point to the second.
        return match.winnerUsername == match.firstPlayerUsername ? std::pair{1.0, 0.0} : std::pair{0.0, 1.0};
    case TournamentMatchResult::DRAW: return {0.5, 0.5};
    case TournamentMatchResult::BYE: return {1.0, 0.0};
    case TournamentMatchResult::BOTH_LOSE:
    default: return {0.0, 0.0};
    }
}

}  // namespace

TournamentRound roundRecord(Server& server, const Round& round)
{
    const auto now = server.now().time_since_epoch();
    // A closed round is finished whatever the clock says; only an open one is judged by its
    // beginning.
    const auto status = round.isClosed          ? TournamentRoundStatus::FINISHED
                        : now < round.beginning ? TournamentRoundStatus::WAITING
                                                : TournamentRoundStatus::IN_PROGRESS;
    return {.status = static_cast<int>(status),
            .beginningTime = isoText(Time(round.beginning)),
            .plannedEndTime = isoText(Time(round.plannedEnd)),
            .currentTimeFromServer = isoText(server.now()),
            .totalWaitingTimeInSeconds = secondsBetween(now, round.beginning)};
}

std::vector<TournamentMatch> matchRecords(Server& server, const Tournament& tournament, int roundIndex)
{
    const auto* round = tournament.round(roundIndex);
    if (!round)
        return {};
    const auto now = server.now().time_since_epoch();
    const auto isOnline = [&](const std::string& username) {
        return !username.empty() && server.connections().of(username).has_value();
    };
    std::map<std::string, double, std::less<>> scores;
    // Scores are those from before this round, so its own results do not show in them. For round 1
    // this asks for round 0, and everyone has 0.
    for (const auto& standing : standingsAfter(server, tournament, roundIndex - 1))
        scores[standing.username] = standing.score;
    auto matches = round->matches;
    for (auto& match : matches) {
        match.firstPlayerScore = scores[match.firstPlayerUsername];
        if (!match.secondPlayerUsername.empty())
            match.secondPlayerScore = scores[match.secondPlayerUsername];
        const auto* table = chess::tables(server).find(match.chineseChessTableId);
        // The order matters: a result outranks everything, even a table that is still there, and
        // before the round begins a match waits for the round and not for its player.
        if (match.result)
            match.status = static_cast<int>(TournamentMatchStatus::FINISHED);
        else if (now < round->beginning)
            match.status = static_cast<int>(TournamentMatchStatus::WAITING_FOR_START_ROUND);
        else if (table && table->isPlaying())
            match.status = static_cast<int>(TournamentMatchStatus::PLAYING);
        else
            match.status = static_cast<int>(TournamentMatchStatus::WAITING_FOR_PLAYER);
        match.firstPlayer =
            MatchPlayer{match.firstPlayerUsername, avatarOf(server, tournament, match.firstPlayerUsername)};
        if (!match.secondPlayerUsername.empty())
            match.secondPlayer =
                MatchPlayer{match.secondPlayerUsername, avatarOf(server, tournament, match.secondPlayerUsername)};
        match.isFirstPlayerOnline = isOnline(match.firstPlayerUsername);
        match.isSecondPlayerOnline = isOnline(match.secondPlayerUsername);
        if (table)
            match.others.set("chineseChess", base::Json::object({{"totalBets", table->currentBets.size()},
                                                                 {"totalViewers", table->viewers.size()}}));
    }
    return matches;
}

std::vector<Standing> standingsAfter(Server& server, const Tournament& tournament, int roundIndex)
{
    std::vector<Tally> tallies;
    const auto tallyOf = [&](const std::string& username) -> Tally& {
        const auto found = std::ranges::find(tallies, username, &Tally::username);
        return found != tallies.end() ? *found : tallies.emplace_back(Tally{.username = username});
    };
    // Registrants get a tally up front, so someone without a decided match still appears, with 0
    // points.
    for (const auto& registrant : tournament.registers)
        tallyOf(registrant.username);

    const int last = std::min(roundIndex, static_cast<int>(tournament.rounds.size()));
    for (int index = 1; index <= last; ++index) {
        for (const auto& match : tournament.round(index)->matches) {
            if (!match.result)
                continue;
            const auto [firstPoints, secondPoints] = pointsOf(match);
            auto& first = tallyOf(match.firstPlayerUsername);
            first.score += firstPoints;
            // An empty second player marks a bye: the first gets his points, but no opponent and
            // no colour count.
            if (match.secondPlayerUsername.empty()) {
                first.colors.emplace_back("bye");
                continue;
            }
            auto& second = tallyOf(match.secondPlayerUsername);
            second.score += secondPoints;
            first.colors.emplace_back("black");
            second.colors.emplace_back("white");
            ++second.whites;
            second.whiteWins += secondPoints == 1.0 ? 1 : 0;
            first.opponents.push_back(second.username);
            second.opponents.push_back(first.username);
        }
        // This runs once per round for everyone, so a player without a decided match in a round
        // has his unchanged score added again.
        for (auto& tally : tallies)
            tally.accumulated += tally.score;
    }

    std::vector<Standing> standings;
    for (const auto& tally : tallies) {
        // The Buchholz value is the sum of the opponents' scores, so it must wait until all rounds
        // are counted: opponents with 2 and 1.5 points give 3.5. Each opponent already has a
        // tally, so the lookup adds none during this loop.
        double buchholz = 0;
        for (const auto& opponent : tally.opponents)
            buchholz += tallyOf(opponent).score;
        const auto* account = server.accounts().find(tally.username);
        const auto registrant = std::ranges::find(tournament.registers, tally.username, &Registrant::username);
        StandingUser user{.avatar = avatarOf(server, tournament, tally.username)};
        if (account)
            user.chineseChessLevel = account->chess.level;
        else if (registrant != tournament.registers.end())
            user.chineseChessLevel = registrant->chineseChessLevel;
        standings.push_back({.username = tally.username,
                             .user = std::move(user),
                             .score = tally.score,
                             .buchholz = buchholz,
                             .accummulatePoints = tally.accumulated,
                             .totalWhiteColor = tally.whites,
                             .totalWhiteWin = tally.whiteWins,
                             .colors = tally.colors});
    }
    // The sides are swapped for the three numbers, which puts higher values first, but not for the
    // name, which sorts ascending. At equal scores, a Buchholz of 3.5 stands before 3, and the
    // name decides only when all three numbers are equal.
    std::ranges::stable_sort(standings, [](const Standing& one, const Standing& other) {
        return std::tie(other.score, other.buchholz, other.accummulatePoints, one.username) <
               std::tie(one.score, one.buchholz, one.accummulatePoints, other.username);
    });
    return standings;
}

base::Json detailOf(Server& server, const Tournament& tournament)
{
    auto json = base::toJson(tournament.summary);
    const auto rest = base::toJson(tournament);
    // Only these keys are taken over from the full tournament, and null ones are left out of the
    // answer.
    for (const char* key : {"registers", "minRegister", "maxRegister", "registeringFee", "cancelRegisteringFee",
                            "totalRound", "currentRoundIndex", "roundTime", "roundWaitingTime"}) {
        if (!rest[key].isNull())
            json.set(key, rest[key]);
    }
    const auto now = server.now().time_since_epoch();
    if (tournament.status() == TournamentStatus::WAITING)
        json.set("totalWaitingTimeInSeconds", secondsBetween(now, tournament.beginning));
    std::vector<TournamentRound> rounds;
    for (const auto& round : tournament.rounds)
        rounds.push_back(roundRecord(server, round));
    if (!rounds.empty())
        json.set("listRounds", base::toJson(rounds));
    if (tournament.currentRoundIndex) {
        // While the tournament runs, the ranks already include the decided matches of the current
        // round; once it is finished they cover all rounds.
        const int latest =
            tournament.status() == TournamentStatus::FINISHED ? tournament.totalRound : *tournament.currentRoundIndex;
        json.set("latestRanks", base::toJson(standingsAfter(server, tournament, latest)));
        if (tournament.status() == TournamentStatus::INPROGRESS)
            json.set("currentMatches", base::toJson(matchRecords(server, tournament, *tournament.currentRoundIndex)));
    } else {
        json.set("latestRanks", base::Json::array({}));
    }
    json.set("conversationId", tournament.conversationId());
    return json;
}

void announce(Server& server, const Tournament& tournament)
{
    // This is a copy, so the loop below does not depend on the shared set. With nobody on the
    // page, the costly records are not built at all.
    const auto visitors = server.state<Visitors>().ofPage[tournament.id()];
    if (visitors.empty())
        return;
    const auto detail = detailOf(server, tournament);
    std::optional<RoundDetail> round;
    // Round details go along only if the current round is stored; otherwise visitors get the
    // tournament detail alone.
    if (tournament.currentRoundIndex && tournament.round(*tournament.currentRoundIndex)) {
        const int index = *tournament.currentRoundIndex;
        round =
            RoundDetail{index, roundRecord(server, *tournament.round(index)), matchRecords(server, tournament, index)};
    }
    for (const auto& username : visitors) {
        server.push(username, GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_DETAIL, detail);
        if (round)
            server.push(username, GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_DETAIL, *round);
    }
}

}  // namespace local_server::tournaments
