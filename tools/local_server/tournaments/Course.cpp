/*
 * Runs a tournament from its first pairing to its prizes. Console commands and a check once a
 * second lead to start, nextRound and finish, which close the current round, pair the next from
 * the standings and announce the result. Pairings between two house players are played out at
 * once; those with a user stay open until a result comes or the round closes. The state lives in
 * the Tournament itself, where `currentRoundIndex` counts from 1 and follows the number of rounds.
 */
#include "local_server/Ledger.h"
#include "local_server/chess/History.h"
#include "local_server/chess/House.h"
#include "local_server/chess/TournamentTables.h"
#include "local_server/tournaments/Tournament.h"
#include "protocol/Sharing.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace local_server::tournaments {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

/// How often the rounds' planned ends are looked for.
constexpr auto roundWatchPeriod = 1s;

// pairRound records a bye as a match with an empty second player.
bool isBye(const TournamentMatch& match)
{
    return match.secondPlayerUsername.empty();
}

/// How many pairings of the tournament, in every round so far, pass the test.
std::ptrdiff_t countMatches(const Tournament& tournament, const std::function<bool(const TournamentMatch&)>& test)
{
    std::ptrdiff_t count = 0;
    for (const auto& round : tournament.rounds)
        count += std::ranges::count_if(round.matches, test);
    return count;
}

bool haveMet(const Tournament& tournament, const std::string& one, const std::string& other)
{
    return countMatches(tournament, [&](const TournamentMatch& match) {
               return (match.firstPlayerUsername == one && match.secondPlayerUsername == other) ||
                      (match.firstPlayerUsername == other && match.secondPlayerUsername == one);
           }) > 0;
}

bool hadBye(const Tournament& tournament, const std::string& username)
{
    return countMatches(tournament, [&](const TournamentMatch& match) {
               return isBye(match) && match.firstPlayerUsername == username;
           }) > 0;
}

/// Games played second.
std::ptrdiff_t whitesOf(const Tournament& tournament, const std::string& username)
{
    // A bye leaves the second name empty, so it counts for nobody here.
    return countMatches(tournament,
                        [&](const TournamentMatch& match) { return match.secondPlayerUsername == username; });
}

/// The order in which a round's players are paired: the first round's as they registered, each later round's by the
/// standings.
std::vector<std::string> pairingOrder(Server& server, const Tournament& tournament, int roundIndex)
{
    std::vector<std::string> order;
    if (roundIndex == 1) {
        for (const auto& registrant : tournament.registers)
            order.push_back(registrant.username);
        return order;
    }
    // Best first: pairLaterRound works from the top down, and the bye is sought from the bottom
    // up.
    for (const auto& standing : standingsAfter(server, tournament, roundIndex - 1))
        order.push_back(standing.username);
    return order;
}

/// The second player has played second less often, the first player when both have.
std::pair<std::string, std::string> colours(const Tournament& tournament, std::string one, std::string other)
{
    // If `one` has played second once and `other` twice, they swap, and `one` plays second again.
    // On a tie `one` stays first.
    if (whitesOf(tournament, one) < whitesOf(tournament, other))
        std::swap(one, other);
    return {std::move(one), std::move(other)};
}

/// Pairs the first round: a house player against each user, who plays second; then the rest in order.
std::vector<std::pair<std::string, std::string>> pairFirstRound(const Tournament& tournament,
                                                                std::vector<std::string> players)
{
    // With users U1, U2, U3 and one house player H1, the pairs are H1-U1 and then U2-U3.
    std::vector<std::string> users;
    std::vector<std::string> house;
    for (auto& player : players)
        (tournament.isHouseEntrant(player) ? house : users).push_back(std::move(player));
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> rest;
    for (auto& user : users) {
        if (house.empty()) {
            rest.push_back(std::move(user));
            continue;
        }
        pairs.emplace_back(std::move(house.front()), std::move(user));
        house.erase(house.begin());
    }
    // What remains is of one kind: users if the house ran out, house players otherwise.
    rest.insert(rest.end(), house.begin(), house.end());
    // pairRound has already taken out the odd player, so nobody is left over. Adding to the index,
    // rather than subtracting from the size, keeps an empty list from wrapping around.
    for (std::size_t index = 0; index + 1 < rest.size(); index += 2)
        pairs.emplace_back(rest[index], rest[index + 1]);
    return pairs;
}

/// Pairs a later round the Swiss way: each with the next below whom he has not met yet.
std::vector<std::pair<std::string, std::string>> pairLaterRound(const Tournament& tournament,
                                                                std::vector<std::string> players)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Works from the top without going back. If A has met B and C has met D, A skips B and takes
    // C, which leaves B for D.
    while (players.size() >= 2) {
        // Copied, since the erase that follows would leave a reference pointing at another player.
        const auto one = players.front();
        players.erase(players.begin());
        auto other =
            std::ranges::find_if(players, [&](const std::string& each) { return !haveMet(tournament, one, each); });
        // Everyone left has already met this player, so the next below is met again rather than
        // leaving both without a game.
        if (other == players.end())
            other = players.begin();
        pairs.push_back(colours(tournament, one, *other));
        players.erase(other);
    }
    return pairs;
}

/// The game of a pairing between two house players, won by `winner`; none while either sits at another table.
Id playHouseGame(Server& server, const Tournament& tournament, const TournamentMatch& match, const std::string& winner)
{
    auto& first = houseEntrant(server, tournament, match.firstPlayerUsername);
    auto& second = houseEntrant(server, tournament, match.secondPlayerUsername);
    // The pairing can still be decided without a game: settle() ignores an empty id.
    if (first.table() || second.table())
        return {};
    const bool isMystery = tournament.summary.gameType == static_cast<int>(GameType::MYSTERY_CHESS);
    return chess::playQuickGame(server, second, first, {isMystery, winner == first.name()}).summary.gameId;
}

/// A game that a user has not come to: whoever came wins, and with nobody there both lose.
void forfeit(Server& server, Tournament& tournament, TournamentMatch& match)
{
    // closeRound sends pairings of two house players elsewhere, so at least one side here is a
    // user.
    auto* table = chess::tables(server).find(match.chineseChessTableId);
    // The round closes all the same, so a closed round can hold a match without a result for a
    // while.
    if (table && table->isPlaying())
        return;  // Its result comes when it ends.
    if (table)
        return chess::cancelTournamentTable(*table);
    // A house player counts as present, so the absent user loses. With no house player and no
    // table, neither user came.
    if (tournament.isHouseEntrant(match.firstPlayerUsername))
        return decide(server, tournament, match, TournamentMatchResult::WIN_LOSE, match.firstPlayerUsername,
                      absentReason);
    if (tournament.isHouseEntrant(match.secondPlayerUsername))
        return decide(server, tournament, match, TournamentMatchResult::WIN_LOSE, match.secondPlayerUsername,
                      absentReason);
    decide(server, tournament, match, TournamentMatchResult::BOTH_LOSE);
}

/// Decides every pairing of the current round that is still open, and closes it.
void closeRound(Server& server, Tournament& tournament)
{
    // Null when no round is current, and then there is nothing to close.
    auto* round = tournament.currentRound();
    if (!round)
        return;
    for (std::size_t index = 0; index < round->matches.size(); ++index) {
        auto& match = round->matches[index];
        // Byes and finished games are left as they are, which also lets finish() close a round
        // that nextRound() has just closed.
        if (match.result)
            continue;
        if (tournament.isHouseEntrant(match.firstPlayerUsername) &&
            tournament.isHouseEntrant(match.secondPlayerUsername))
            playOut(server, tournament, match);
        else
            forfeit(server, tournament, match);
    }
    round->isClosed = true;
}

/// Opens the next round, beginning now, and lets the house play its own pairings out.
void openRound(Server& server, Tournament& tournament)
{
    // Appends the round, so the index set next is the new number of rounds: 1 after the first.
    auto& round = pairRound(server, tournament, server.now());
    tournament.currentRoundIndex = static_cast<int>(tournament.rounds.size());
    for (auto& match : round.matches) {
        // A bye already has its result. Pairings with a user stay open for the game to be played.
        if (!match.result && tournament.isHouseEntrant(match.firstPlayerUsername) &&
            tournament.isHouseEntrant(match.secondPlayerUsername))
            playOut(server, tournament, match);
    }
}

void congratulate(Server& server, const Account& account, const Tournament& tournament, int ranking)
{
    // The summary is turned into a TournamentRef by way of its JSON form.
    const Achievement prize{.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE,
                            .tournament = base::fromJson<TournamentRef>(base::toJson(tournament.summary)),
                            .ranking = ranking};
    server.push(account.username, GROUP.USER, TYPE.ACHIEVEMENT_SHARING, prize);
}

/// Pays each place its prize, and tells the first three.
void awardPrizes(Server& server, const Tournament& tournament)
{
    // Counts through the last round, so finish() must have opened and closed them all before this.
    const auto standings = standingsAfter(server, tournament, tournament.totalRound);
    std::size_t place = 0;
    for (const auto& award : tournament.summary.awards) {
        // `place` runs on from one award to the next: with quantities of 1 and 2, the first award
        // goes to place 0 and the second to places 1 and 2. It stops early when there are fewer
        // players than prizes.
        for (int winner = 0; winner < award.quantity && place < standings.size(); ++winner, ++place) {
            auto* account = server.accounts().find(standings[place].username);
            // The place is still used up, so the prize does not pass to the next player.
            if (!account)
                continue;
            if (award.money > 0)
                adjustMoney(server, *account, award.money, GAME_DATA.TOURNAMENT_WINNING_AWARD);
            // Places count from 0 and rankings from 1. An award without money is congratulated
            // too, but a place that no award covers is not reached.
            if (place < 3)
                congratulate(server, *account, tournament, static_cast<int>(place) + 1);
        }
    }
}

Tournament& tournamentOf(CommandLine& line)
{
    const auto name = line.word();
    // refuse() must not return, since the pointer is dereferenced right after.
    auto* tournament = tournaments(line.server).find(Id(base::Json(name)));
    if (!tournament)
        CommandLine::refuse("there is no tournament " + name);
    return *tournament;
}

Tournament& tournamentOf(CommandLine& line, TournamentStatus status)
{
    auto& tournament = tournamentOf(line);
    if (tournament.status() != status)
        CommandLine::refuse(status == TournamentStatus::WAITING ? "it has started" : "it is not running");
    return tournament;
}

/// Registers house players until no place is left.
void fill(Server& server, Tournament& tournament)
{
    // The number moves on even when a name is taken, but only a new registrant fills a place. If
    // T7-1 exists already, the next one added is T7-2.
    for (int number = 1; std::ssize(tournament.registers) < tournament.maxRegister; ++number) {
        auto name = fmt::format("{}-{}", tournament.id().text(), number);
        if (std::ranges::count(tournament.registers, name, &Registrant::username) > 0)
            continue;
        // For number 2 these are "003" and 3; at 26 the text starts over at "001", while the level
        // is 7.
        tournament.registers.push_back({name, fmt::format("{:03}", 1 + number % 26), 1 + number % 10});
        // Moved only now, because the registrant above needed its own copy. This list marks the
        // player as one of the house.
        tournament.houseEntrants.push_back(std::move(name));
    }
    announce(server, tournament);
}

void describe(CommandLine& line, const Tournament& tournament)
{
    line.output = fmt::format("{}: round {} of {}", tournament.id().text(), tournament.currentRoundIndex.value_or(0),
                              tournament.totalRound);
    if (tournament.status() == TournamentStatus::FINISHED)
        line.output += ", finished";
}

}  // namespace

// Puts the avatar and level of the registration on the house account at each call, so the player
// appears at the table as in the tournament. Without a registered level the account keeps its own,
// and an unregistered name changes nothing.
chess::HousePlayer& houseEntrant(Server& server, const Tournament& tournament, const std::string& username)
{
    auto& player = chess::house(server).player(username);
    const auto registrant = std::ranges::find(tournament.registers, username, &Registrant::username);
    if (registrant != tournament.registers.end()) {
        player.account().avatar = registrant->avatar;
        player.account().chess.level = registrant->chineseChessLevel.value_or(player.account().chess.level);
    }
    return player;
}

// Depends on the match id alone, so the same pairing has the same winner whenever it is asked. The
// character codes of "T-1-1" add up to 272, which leaves 2, and the first player wins; "T-1-2"
// makes 273, and the second does. The reference points into `match`.
const std::string& houseWinner(const TournamentMatch& match)
{
    const auto id = match.id.text();
    const int sum = std::accumulate(id.begin(), id.end(), 0);
    return sum % 3 == 0 ? match.secondPlayerUsername : match.firstPlayerUsername;
}

// Changes the record alone and tells nobody; decide() is the variant that also announces.
void settle(TournamentMatch& match, TournamentMatchResult result, const std::string& winner,
            std::optional<int> loseReason, Id gameId)
{
    match.result = static_cast<int>(result);
    match.status = static_cast<int>(TournamentMatchStatus::FINISHED);
    // `winner` must not refer to this field, which is emptied before the name is read. It stays
    // empty for a bye or a double loss, whatever name was passed.
    match.winnerUsername.reset();
    if (result == TournamentMatchResult::WIN_LOSE)
        match.winnerUsername = winner;
    match.loseReason = loseReason;
    // An empty id keeps the game that the match already has.
    if (!gameId.empty())
        match.chineseChessGameId = std::move(gameId);
}

void decide(Server& server, Tournament& tournament, TournamentMatch& match, TournamentMatchResult result,
            const std::string& winner, std::optional<int> loseReason, Id gameId)
{
    settle(match, result, winner, loseReason, std::move(gameId));
    announce(server, tournament);
}

// Gives past wins between house players a game to look at, when the history has none under the
// recorded id. The game is played to fit the recorded winner and does not change the result, so a
// match marked as won must name its winner.
void playSeededGames(Server& server, Tournament& tournament)
{
    for (auto& round : tournament.rounds) {
        for (auto& match : round.matches) {
            const bool isWon = match.result == static_cast<int>(TournamentMatchResult::WIN_LOSE);
            if (isWon && !chess::history(server).find(match.chineseChessGameId) &&
                tournament.isHouseEntrant(match.firstPlayerUsername) &&
                tournament.isHouseEntrant(match.secondPlayerUsername))
                match.chineseChessGameId = playHouseGame(server, tournament, match, *match.winnerUsername);
        }
    }
}

// The game is played before settle() runs, as one of its arguments, and the result stands even if
// no game could be played. Nothing is announced here: start, nextRound and finish do that once
// when they are through.
void playOut(Server& server, Tournament& tournament, TournamentMatch& match)
{
    const auto& winner = houseWinner(match);
    settle(match, TournamentMatchResult::WIN_LOSE, winner, GAME_DATA.RESIGNED,
           playHouseGame(server, tournament, match, winner));
}

Round& pairRound(Server& server, Tournament& tournament, Time beginning)
{
    // Taken before the new round is added, so with two rounds present this is 3.
    const int index = static_cast<int>(tournament.rounds.size()) + 1;
    auto players = pairingOrder(server, tournament, index);
    std::optional<std::string> bye;
    if (players.size() % 2 == 1) {
        // In the first round a house player sits out, so that every user has a game.
        auto sitsOut = std::find_if(players.rbegin(), players.rend(), [&](const std::string& each) {
            return index == 1 ? tournament.isHouseEntrant(each) : !hadBye(tournament, each);
        });
        // Nobody qualifies, so the last player sits out regardless.
        if (sitsOut == players.rend())
            sitsOut = players.rbegin();
        bye = *sitsOut;
        // Turns the reverse iterator into a forward one to the same element, which is what erase
        // takes. The name was copied above, before its place in the list goes.
        players.erase(std::next(sitsOut).base());
    }
    const auto pairs =
        index == 1 ? pairFirstRound(tournament, std::move(players)) : pairLaterRound(tournament, std::move(players));

    auto& round = tournament.rounds.emplace_back(
        Round{.beginning = beginning.time_since_epoch(),
              .plannedEnd = beginning.time_since_epoch() + std::chrono::seconds(tournament.roundTime)});
    const auto add = [&](std::string first, std::string second) -> TournamentMatch& {
        // The third pairing of the second round of T7 becomes T7-2-3. houseWinner works from this
        // id, so another format would change who wins.
        const auto id = fmt::format("{}-{}-{}", tournament.id().text(), index, round.matches.size() + 1);
        return round.matches.emplace_back(TournamentMatch{.id = Id(base::Json(id)),
                                                          .roundIndex = index,
                                                          .firstPlayerUsername = std::move(first),
                                                          .secondPlayerUsername = std::move(second)});
    };
    for (const auto& [first, second] : pairs)
        add(first, second);
    // Settled at once, so neither opening nor closing the round touches it again.
    if (bye)
        settle(add(*bye, {}), TournamentMatchResult::BYE, *bye);
    return round;
}

// Expects a waiting tournament; the console command checks that before calling.
void start(Server& server, Tournament& tournament)
{
    tournament.summary.status = static_cast<int>(TournamentStatus::INPROGRESS);
    tournament.setBeginning(server.now());
    openRound(server, tournament);
    announce(server, tournament);
}

void nextRound(Server& server, Tournament& tournament)
{
    // Closing comes first, so that the results it decides count in the standings from which the
    // next round is paired.
    closeRound(server, tournament);
    if (tournament.currentRoundIndex.value_or(0) >= tournament.totalRound)
        return finish(server, tournament);
    openRound(server, tournament);
    announce(server, tournament);
}

void finish(Server& server, Tournament& tournament)
{
    closeRound(server, tournament);
    // Each pass adds one round and closes it immediately, so house pairings are played and those
    // with a user go to forfeit(). The index grows by one each time, which ends the loop.
    while (tournament.currentRoundIndex.value_or(0) < tournament.totalRound) {
        openRound(server, tournament);
        closeRound(server, tournament);
    }
    // Takes the tournament out of endRoundsDue and of the commands that want it running, so they
    // do not pay the prizes again.
    tournament.summary.status = static_cast<int>(TournamentStatus::FINISHED);
    awardPrizes(server, tournament);
    announce(server, tournament);
}

/// A round ends as planned, and the next is paired; after the last, the tournament finishes.
void endRoundsDue(Server& server)
{
    // Moves a tournament on by at most one round per check. The new round is timed from now, not
    // from the planned end, so a delay shifts the later rounds as well.
    for (auto& tournament : tournaments(server).all) {
        const auto* round = tournament.currentRound();
        if (tournament.status() == TournamentStatus::INPROGRESS && round &&
            server.now().time_since_epoch() >= round->plannedEnd)
            nextRound(server, tournament);
    }
}

void addTournamentCourse(Server& server)
{
    server.schedule().every(server.lifetime(), roundWatchPeriod, [&server] { endRoundsDue(server); });
    server.console().add({
        {"tournament-fill ID", "register house players in every place that a waiting tournament has left",
         [](CommandLine& line) { fill(line.server, tournamentOf(line, TournamentStatus::WAITING)); }},
        {"tournament-prize USER ID RANK", "congratulate the user on a tournament prize",
         [](CommandLine& line) {
             // Each call takes the next word off the line, so the order of these statements has to
             // match USER ID RANK.
             const auto& account = line.account();
             const auto& tournament = tournamentOf(line);
             congratulate(line.server, account, tournament, static_cast<int>(line.number(1, 100)));
         }},
        {"tournament-start ID", "close a waiting tournament's registration and pair its first round",
         [](CommandLine& line) {
             auto& tournament = tournamentOf(line, TournamentStatus::WAITING);
             start(line.server, tournament);
             describe(line, tournament);
         }},
        {"tournament-next ID", "decide what is left of a tournament's round and pair the next",
         [](CommandLine& line) {
             auto& tournament = tournamentOf(line, TournamentStatus::INPROGRESS);
             nextRound(line.server, tournament);
             // Runs after the round has moved on, so it reports the new round, or that the
             // tournament has finished if that was the last.
             describe(line, tournament);
         }},
        {"tournament-finish ID", "play out a tournament's remaining rounds and pay its prizes",
         [](CommandLine& line) {
             auto& tournament = tournamentOf(line, TournamentStatus::INPROGRESS);
             finish(line.server, tournament);
             describe(line, tournament);
         }},
    });
}

}  // namespace local_server::tournaments
