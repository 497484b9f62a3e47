/*
 * Plays seeded tournaments through a server: registration, pairing, games, standings, prizes,
 * saving and restoring. Three seeds are used, one waiting for players, one running and one
 * finished, and a further fixture starts the waiting one with a user entered. Requests go in
 * through a client or a house player, time moves when a test advances the server's clock, and
 * console commands push rounds on at once. Asking for a tournament's detail also makes the client
 * a visitor who is sent later changes, so tests that count pushes clear the inbox after such a
 * request.
 */
#include "protocol/Tournaments.h"

#include "Client.h"
#include "local_server/Accounts.h"
#include "local_server/chess/History.h"
#include "local_server/chess/House.h"
#include "local_server/chess/Tables.h"
#include "local_server/tournaments/Tournament.h"
#include "protocol/Conversations.h"
#include "protocol/Rooms.h"
#include "protocol/Sharing.h"
#include "protocol/TournamentStates.h"
#include "protocol/chess/History.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h + 30min;

// Lan is an onlooker here and is not registered for anything until a test does so. The server
// comes first because the client is built on it.
struct SeededTournaments : testing::Test {
    Server server{{.now = start}};
    Client lan{server, "lanh"};

    ServerMessage ask(Client& client, Type type, const char* tournament = "spring-cup")
    {
        return client.send({GROUP.CHINESE_CHESS, type, TournamentRequest{Id(base::Json(tournament))}});
    }

    // Counts through a detail request, so a call also makes lan a visitor of that tournament's
    // page.
    int registrants(const char* tournament = "spring-cup")
    {
        return static_cast<int>(ask(lan, TYPE.GET_TOURNAMENT_DETAIL, tournament).data["registers"].items().size());
    }

    // Reads the account itself and not an answer, so it shows what the server holds at this
    // moment.
    Money money() { return server.accounts().find("lanh")->money; }

    TournamentDetail detail(const char* tournament)
    {
        return ask(lan, TYPE.GET_TOURNAMENT_DETAIL, tournament).dataAs<TournamentDetail>();
    }

    // Rounds are numbered from 1, unlike the positions in the list of rounds: round 1 stands at
    // listRounds[0].
    RoundDetail round(const char* tournament, int index)
    {
        return lan
            .send({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_DETAIL,
                   RoundRequest{Id(base::Json(tournament)), index}})
            .dataAs<RoundDetail>();
    }

    std::vector<Standing> ranks(const char* tournament, int index)
    {
        return lan
            .send({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_RANKING,
                   RoundRequest{Id(base::Json(tournament)), index}})
            .dataAs<RoundRanking>()
            .ranks;
    }

    // Asks for the moves of a finished game as a client would, so it proves that the game can be
    // replayed and not merely that it has an id.
    bool historyServes(const Id& gameId)
    {
        return lan
            .send({GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME,
                   protocol::chess::OldGameRequest{gameId}})
            .succeeded();
    }

    // Moves the clock by a span from now and runs the jobs that fall due on the way, such as the
    // end of a kick-off window or of a round.
    void wait(Duration time) { server.advanceTo(server.now() + time); }
};

/// Every column of the standings agrees with the pairings that they are reckoned from.
void expectStandingsOf(const std::vector<TournamentMatch>& matches, const std::vector<Standing>& standings, int rounds)
{
    // Points are counted afresh from the pairings, independently of the server's own reckoning. A
    // player without points gets 0 from the map on first look-up.
    std::map<std::string, double> scores;
    for (const auto& match : matches) {
        // A win and a bye are worth 1 and a draw gives half a point to each side, so the totals
        // are exact in a double and can be compared for equality.
        switch (static_cast<TournamentMatchResult>(match.result.value_or(0))) {
        case TournamentMatchResult::WIN_LOSE: scores[*match.winnerUsername] += 1; break;
        case TournamentMatchResult::BYE: scores[match.firstPlayerUsername] += 1; break;
        case TournamentMatchResult::DRAW:
            scores[match.firstPlayerUsername] += 0.5;
            scores[match.secondPlayerUsername] += 0.5;
            break;
        default: break;
        }
    }
    for (std::size_t row = 0; row < standings.size(); ++row) {
        const auto& standing = standings[row];
        SCOPED_TRACE(standing.username);
        EXPECT_EQ(standing.score, scores[standing.username]);
        // There is one entry for each round, and an entry may be empty, so a round without a
        // colour still keeps its place.
        EXPECT_EQ(std::ssize(standing.colors), rounds);
        EXPECT_EQ(standing.totalWhiteColor, std::ranges::count(standing.colors, std::optional<std::string>("white")));
        EXPECT_LE(standing.totalWhiteWin, standing.totalWhiteColor);
        // The bounds fit a sum of the score after each round. With one win in five rounds, a win
        // in round 1 counts five times and gives 5, a win in round 5 counts once and gives 1.
        EXPECT_LE(standing.accummulatePoints, standing.score * rounds);
        EXPECT_GE(standing.accummulatePoints, standing.score);
        // Adds up the final scores of the opponents met, whichever side of the pairing the player
        // was on. A bye has an empty second name and adds nothing.
        double buchholz = 0;
        for (const auto& match : matches) {
            if (match.firstPlayerUsername == standing.username && !match.secondPlayerUsername.empty())
                buchholz += scores[match.secondPlayerUsername];
            if (match.secondPlayerUsername == standing.username)
                buchholz += scores[match.firstPlayerUsername];
        }
        EXPECT_EQ(standing.buchholz, buchholz);
        EXPECT_FALSE(standing.user.avatar.empty());
        // Scores must not rise from one row to the next. The first row has none above it, and row
        // - 1 would wrap round there because the index is unsigned.
        if (row > 0) {
            EXPECT_GE(standings[row - 1].score, standing.score);
        }
    }
}

TEST_F(SeededTournaments, RegistrationTakesTheFeeAndCancellationGivesBackAllButItsShare)
{
    const auto before = money();
    EXPECT_EQ(registrants(), 9);
    EXPECT_TRUE(ask(lan, TYPE.REGISTER_TOURNAMENT).succeeded());
    EXPECT_EQ(registrants(), 10);
    EXPECT_EQ(money(), before - 1'000);
    // The second request succeeds but takes neither a second fee nor a second place.
    EXPECT_TRUE(ask(lan, TYPE.REGISTER_TOURNAMENT).succeeded());  // Once is enough.
    EXPECT_EQ(money(), before - 1'000);

    EXPECT_TRUE(ask(lan, TYPE.CANCEL_REGISTERING_TOURNAMENT).succeeded());
    EXPECT_EQ(registrants(), 9);
    // Of the fee of 1,000, 900 comes back and 100 is kept.
    EXPECT_EQ(money(), before - 100);
    // A second cancellation is refused, otherwise it could pay out 900 again.
    EXPECT_EQ(ask(lan, TYPE.CANCEL_REGISTERING_TOURNAMENT).errorType(), ERROR.NOT_ACCEPT_REGISTERING_NOW);
    EXPECT_EQ(money(), before - 100);
}

TEST_F(SeededTournaments, RegistrationIsRefusedWhenFullStartedPoorOrUnknown)
{
    // This one is already running, so the answer is that registration is closed; an unknown
    // tournament has a different error.
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT, "river-open").errorType(), ERROR.NOT_ACCEPT_REGISTERING_NOW);
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT, "no-such-cup").errorType(), ERROR.REGISTER_TOURNAMENT_ERROR);

    // One short of the fee of 1,000, which tests the very edge. The refusal must leave the money
    // as it is.
    server.accounts().find("lanh")->money = 999;
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.DONT_HAVE_ENOUGH_RUBY);
    EXPECT_EQ(money(), 999);

    // Pointers keep each client at one address while the vector grows, and keep it alive until the
    // test ends.
    std::vector<std::unique_ptr<Client>> others;
    // Nine seeded players and these seven make 16, which is the limit. The refused try above must
    // not have taken a place, or the seventh would find none.
    for (int number = 0; number < 7; ++number) {
        auto& other = *others.emplace_back(std::make_unique<Client>(server, "player" + std::to_string(number)));
        EXPECT_TRUE(ask(other, TYPE.REGISTER_TOURNAMENT).succeeded());
    }
    // Now lan can pay, so the refusal is about the places and not about money.
    server.accounts().find("lanh")->money = 5'000;
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.FULL_REGISTER);
    EXPECT_EQ(registrants(), 16);
}

TEST_F(SeededTournaments, TheConsoleFillsATournamentAndCongratulatesOnAPrize)
{
    EXPECT_EQ(server.console().run("tournament-fill spring-cup"), "ok");
    EXPECT_EQ(registrants(), 16);
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.FULL_REGISTER);

    // Clears what came before, so that the one message counted below comes from the prize command.
    lan.inbox.clear();
    EXPECT_EQ(server.console().run("tournament-prize lanh lantern-masters 2"), "ok");
    const auto prizes = lan.take(TYPE.ACHIEVEMENT_SHARING);
    ASSERT_EQ(prizes.size(), 1U);
    const auto prize = prizes.front().dataAs<Achievement>();
    EXPECT_EQ(prize.ranking, 2);
    EXPECT_EQ(prize.tournament->id.text(), "lantern-masters");
}

TEST_F(SeededTournaments, TheHomeCountsTheOpenAndTheRunningOnes)
{
    // The finished tournament is in neither number.
    const auto counts = lan.send({GROUP.CHINESE_CHESS, TYPE.GET_SUMMARY_TOURNAMENTS_LIST}).dataAs<TournamentCounts>();
    EXPECT_EQ(counts.waiting, 1);
    EXPECT_EQ(counts.inProgress, 1);
}

TEST_F(SeededTournaments, TheRunningOneIsInItsSecondRoundAfterAFirstThatTheHistoryReplays)
{
    const auto running = detail("river-open");
    EXPECT_EQ(running.status, static_cast<int>(TournamentStatus::INPROGRESS));
    EXPECT_EQ(running.currentRoundIndex, 2);
    ASSERT_TRUE(running.listRounds);
    ASSERT_EQ(running.listRounds->size(), 2U);
    EXPECT_EQ(running.listRounds->at(0).status, static_cast<int>(TournamentRoundStatus::FINISHED));
    EXPECT_EQ(running.listRounds->at(1).status, static_cast<int>(TournamentRoundStatus::IN_PROGRESS));
    // The server's present time travels with the round, so it equals start as long as the clock
    // has not moved.
    EXPECT_EQ(running.listRounds->at(1).currentTimeFromServer, isoText(start));
    ASSERT_TRUE(running.currentMatches);
    EXPECT_EQ(running.currentMatches->size(), 4U);
    // No user is entered in this tournament, so every pairing is between house players and has
    // been decided already.
    for (const auto& match : *running.currentMatches) {
        EXPECT_TRUE(match.result) << "the house has played its games";
        EXPECT_EQ(match.status, static_cast<int>(TournamentMatchStatus::FINISHED));
    }
    EXPECT_TRUE(running.conversationId);

    const auto first = round("river-open", 1);
    EXPECT_EQ(first.roundIndex, 1);
    ASSERT_EQ(first.matches.size(), 4U);
    for (const auto& match : first.matches) {
        EXPECT_EQ(match.status, static_cast<int>(TournamentMatchStatus::FINISHED));
        // Results must rest on games that were really recorded, so each pairing's game is asked
        // for by its id.
        EXPECT_TRUE(historyServes(match.chineseChessGameId)) << match.id.text();
        ASSERT_TRUE(match.secondPlayer);
        EXPECT_EQ(match.secondPlayer->username, match.secondPlayerUsername);
    }
    const auto afterFirst = ranks("river-open", 1);
    expectStandingsOf(first.matches, afterFirst, 1);
    // Looks up a score after round 1. It reads the row without a check, so the name must be in the
    // standings, as it is for whoever was paired in round 2.
    const auto scoreOf = [&](const std::string& username) {
        return std::ranges::find(afterFirst, username, &Standing::username)->score;
    };
    for (const auto& match : *running.currentMatches) {
        // These matches are already decided, yet the pairing shows the scores from before the
        // round, without the points won in it.
        EXPECT_EQ(match.firstPlayerScore, scoreOf(match.firstPlayerUsername)) << "the score that it began with";
        EXPECT_EQ(match.secondPlayerScore, scoreOf(match.secondPlayerUsername));
    }
    // Round 3 has not been paired yet, so asking for it is refused rather than answered with an
    // empty round.
    EXPECT_FALSE(
        lan.send({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_DETAIL, RoundRequest{Id(base::Json("river-open")), 3}})
            .succeeded());

    // The round began two minutes before the start of the test, so 28 minutes more complete its
    // half hour.
    wait(28min);  // The second round's planned end.
    const auto third = detail("river-open");
    EXPECT_EQ(third.currentRoundIndex, 3);
    ASSERT_EQ(third.listRounds->size(), 3U);
    EXPECT_EQ(third.listRounds->at(1).status, static_cast<int>(TournamentRoundStatus::FINISHED));
    EXPECT_EQ(third.listRounds->at(2).status, static_cast<int>(TournamentRoundStatus::IN_PROGRESS));
    // The next round begins at the planned end itself, with no gap between them.
    EXPECT_EQ(third.listRounds->at(2).beginningTime, isoText(start + 28min));
}

TEST_F(SeededTournaments, TheFinishedOneHasFiveRoundsOfReplayableGamesAndItsStandings)
{
    const auto finished = detail("lantern-masters");
    EXPECT_EQ(finished.status, static_cast<int>(TournamentStatus::FINISHED));
    ASSERT_TRUE(finished.listRounds);
    EXPECT_EQ(finished.listRounds->size(), 5U);
    std::vector<TournamentMatch> all;
    for (int index = 1; index <= 5; ++index) {
        // The loop reads a member of a temporary answer. Binding to the member directly keeps the
        // whole answer alive for the loop; going through a function that returns a reference might
        // not.
        for (const auto& match : round("lantern-masters", index).matches) {
            EXPECT_TRUE(historyServes(match.chineseChessGameId)) << match.id.text();
            all.push_back(match);
        }
    }
    // Six players make three pairings a round, and five rounds make 15.
    EXPECT_EQ(all.size(), 15U);
    expectStandingsOf(all, finished.latestRanks, 5);
    EXPECT_EQ(finished.latestRanks.size(), 6U);
    EXPECT_EQ(ranks("lantern-masters", 5).front().username, finished.latestRanks.front().username);

    // Looking again plays nothing more.
    const auto games = chess::history(server).games.size();
    // Reading a page must not create games, so the number in the history stays the same after
    // another look.
    detail("lantern-masters");
    EXPECT_EQ(chess::history(server).games.size(), games);
}

TEST_F(SeededTournaments, VisitorsOfAPageHearOfEachChangeUntilTheyLeave)
{
    // The answer itself is not used: the request makes lan a visitor of the page, and the inbox is
    // cleared next so that only later changes are counted.
    detail("spring-cup");
    lan.inbox.clear();
    Client other(server, "khoa");
    EXPECT_TRUE(ask(other, TYPE.REGISTER_TOURNAMENT).succeeded());
    const auto pushed = lan.take(TYPE.GET_TOURNAMENT_DETAIL);
    // One registration gives one push, and it already carries the tenth player.
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_EQ(pushed.front().dataAs<TournamentDetail>().registers.size(), 10U);

    const auto chat = ConversationRequest{Id(base::Json(*detail("spring-cup").conversationId))};
    EXPECT_TRUE(lan.send({GROUP.CONVERSATION, TYPE.JOIN_CONVERSATION, chat}).succeeded());
    EXPECT_TRUE(lan.send({GROUP.CONVERSATION, TYPE.LEAVE_CONVERSATION, chat}).succeeded());
    EXPECT_FALSE(
        lan.send({GROUP.CONVERSATION, TYPE.JOIN_CONVERSATION, ConversationRequest{Id("nowhere")}}).succeeded());

    // No detail may be asked for between leaving and the cancellation below, since that would make
    // lan a visitor again and bring the push back.
    EXPECT_TRUE(lan.send({GROUP.CHINESE_CHESS, TYPE.LEAVE_TOURNAMENT_PAGE}).succeeded());
    EXPECT_TRUE(ask(other, TYPE.CANCEL_REGISTERING_TOURNAMENT).succeeded());
    EXPECT_TRUE(lan.take(TYPE.GET_TOURNAMENT_DETAIL).empty());

    const auto shared = ask(lan, TYPE.SHARE_TOURNAMENT_INFO);
    EXPECT_TRUE(shared.succeeded());
    // The answer is a path built from the tournament's id.
    EXPECT_EQ(shared.dataAs<std::string>(), "sharing/tournament-spring-cup.png");
}

TEST_F(SeededTournaments, RoundsAreKeptWithTheAccountsAndAFolderWithoutThemIsSeededAfresh)
{
    // Starting it gives the save a round whose house games have been played, which is what the
    // comparison below needs.
    ASSERT_EQ(server.console().run("tournament-start spring-cup"), "spring-cup: round 1 of 5");
    auto saved = server.save();
    Server again{{.now = start, .saved = saved}};
    Client lanAgain{again, "lanh"};
    const auto restored = ask(lanAgain, TYPE.GET_TOURNAMENT_DETAIL).dataAs<TournamentDetail>();
    EXPECT_EQ(restored.status, static_cast<int>(TournamentStatus::INPROGRESS));
    // Pairs each match with its winner. Equal lists mean that the games were restored and not
    // paired or played a second time.
    const auto results = [](const TournamentDetail& detail) {
        std::vector<std::pair<Id, std::optional<std::string>>> results;
        for (const auto& match : detail.currentMatches.value_or(std::vector<TournamentMatch>{}))
            results.emplace_back(match.id, match.winnerUsername);
        return results;
    };
    EXPECT_EQ(results(restored), results(detail("spring-cup")));
    // Nine players make four pairings and a bye, which is listed as a fifth.
    EXPECT_EQ(results(restored).size(), 5U);

    // The same state is loaded two days later. The running round is moved along with the time away
    // and has again been going for two minutes; otherwise it would long be over.
    Server later{{.now = start + 48h, .saved = saved}};
    Client lanLater{later, "lanh"};
    const auto moved = ask(lanLater, TYPE.GET_TOURNAMENT_DETAIL, "river-open").dataAs<TournamentDetail>();
    EXPECT_EQ(moved.listRounds->at(1).beginningTime, isoText(start + 48h - 2min)) << "the round began just now";

    // Empties the rounds of every tournament but leaves the rest of the record, which is the shape
    // of a folder that has none.
    auto tournaments = saved["tournaments"]["all"].items();
    for (auto& tournament : tournaments)
        tournament.set("rounds", base::Json::array());
    saved.set("tournaments", base::Json::object({{"all", base::Json::array(tournaments)}}));
    Server old{{.now = start, .saved = saved}};
    Client lanOld{old, "lanh"};
    const auto running = ask(lanOld, TYPE.GET_TOURNAMENT_DETAIL, "river-open").dataAs<TournamentDetail>();
    ASSERT_TRUE(running.listRounds);
    EXPECT_EQ(running.listRounds->size(), 2U);
    // Spring Cup had been started before the save, so finding it waiting again shows that it was
    // seeded afresh and not restored.
    EXPECT_EQ(ask(lanOld, TYPE.GET_TOURNAMENT_DETAIL).dataAs<TournamentDetail>().status,
              static_cast<int>(TournamentStatus::WAITING));
}

TEST_F(SeededTournaments, AnOddFieldGivesTheByeToAHousePlayerAndEachUserAHouseOpponent)
{
    Client khoa(server, "khoa");
    // Two users join the nine seeded players. Eleven is odd, so there are five pairings and one
    // bye, six matches in all.
    ASSERT_TRUE(ask(lan, TYPE.REGISTER_TOURNAMENT).succeeded());
    ASSERT_TRUE(ask(khoa, TYPE.REGISTER_TOURNAMENT).succeeded());
    server.console().run("tournament-start spring-cup");
    const auto matches = round("spring-cup", 1).matches;
    ASSERT_EQ(matches.size(), 6U);
    for (const char* user : {"lanh", "khoa"}) {
        EXPECT_TRUE(std::ranges::any_of(matches, [&](const TournamentMatch& match) {
            // House players have names beginning with "kythu". The user stands second in the
            // pairing, which is the side that hosts the table.
            return match.secondPlayerUsername == user && match.firstPlayerUsername.starts_with("kythu");
        })) << user;
    }
    // A bye is a match with an empty second name, so searching for the empty string finds it.
    const auto bye = std::ranges::find(matches, std::string(), &TournamentMatch::secondPlayerUsername);
    ASSERT_NE(bye, matches.end());
    EXPECT_TRUE(bye->firstPlayerUsername.starts_with("kythu"));
    EXPECT_EQ(bye->result, static_cast<int>(TournamentMatchResult::BYE));
}

/// Five users paired round after round, the first player of each pairing winning it.
TEST(TournamentPairings, AByeIsAPointForTheLowestPlacedWithoutOneAndWhoPlayedSecondMoreOftenPlaysFirst)
{
    using namespace tournaments;
    // The pairing functions are called directly here, without requests or games, so that the test
    // can decide each result itself.
    Server server{{.now = start}};
    Tournament tournament;
    for (const char* name : {"an", "binh", "chi", "dung", "em"})
        tournament.registers.push_back({.username = name});
    const auto scoreOf = [](const std::vector<Standing>& standings, const std::string& username) {
        return std::ranges::find(standings, username, &Standing::username)->score;
    };
    // The test keeps its own record of byes and of seconds, to check the pairing against something
    // that it did not reckon itself.
    std::set<std::string> hadBye;
    std::map<std::string, int> playedSecond;
    // These two flags show that the interesting cases did come up. Without them the checks in the
    // loop could hold without ever being put to the test.
    bool lowestHadBye = false;
    bool coloursDiffered = false;
    for (int index = 1; index <= 3; ++index) {
        SCOPED_TRACE(index);
        // Taken before pairing, because the pairing has to follow the standings as they were when
        // the last round ended.
        const auto before = standingsAfter(server, tournament, index - 1);
        // The reference leads into the tournament, so the results settled below are what the next
        // standings are reckoned from. Fetch it anew for each round.
        auto& round = pairRound(server, tournament, start);
        const auto bye = std::ranges::find(round.matches, std::string(), &TournamentMatch::secondPlayerUsername);
        ASSERT_NE(bye, round.matches.end());
        // Before the first round nobody has a score, so the rule about the lowest place is checked
        // from round 2 on.
        if (index > 1) {
            // Walks the standings from the bottom and stops at the first player without a bye. If
            // the last one has had it already, it falls to the next above.
            const auto lowest = std::ranges::find_if(
                before.rbegin(), before.rend(), [&](const Standing& each) { return !hadBye.contains(each.username); });
            ASSERT_NE(lowest, before.rend());
            EXPECT_EQ(bye->firstPlayerUsername, lowest->username);
            lowestHadBye = lowestHadBye || hadBye.contains(before.back().username);
        }
        hadBye.insert(bye->firstPlayerUsername);
        for (auto& match : round.matches) {
            // Compares addresses to leave out the bye itself, which has no second player to count
            // and is already decided.
            if (&match == &*bye)
                continue;
            const auto& first = match.firstPlayerUsername;
            const auto& second = match.secondPlayerUsername;
            // Whoever has been second more often is now first: with counts of 1 and 0, the player
            // with 1 must come first. Equal counts allow either order, so the counts are raised
            // after the check.
            EXPECT_GE(playedSecond[first], playedSecond[second]) << first << " against " << second;
            coloursDiffered = coloursDiffered || playedSecond[first] != playedSecond[second];
            ++playedSecond[second];
            settle(match, TournamentMatchResult::WIN_LOSE, first);
        }
        const auto after = standingsAfter(server, tournament, index);
        // Sitting out gives exactly one point, the same as a win.
        EXPECT_EQ(scoreOf(after, bye->firstPlayerUsername) - scoreOf(before, bye->firstPlayerUsername), 1);
    }
    EXPECT_TRUE(lowestHadBye) << "a round where the last of the standings had sat out before";
    EXPECT_TRUE(coloursDiffered) << "a pairing of two who had played second unequally";
}

/// A user, whom a house player plays as a client would be, registered for the waiting tournament, which has started.
struct StartedTournament : SeededTournaments {
    // The house owns the player and this is a reference to it. The server belongs to the base
    // fixture, so it exists before this line runs.
    chess::HousePlayer& user = chess::house(server).player("quynh");

    // Uses ASSERT so that a test body does not run on a tournament that failed to start. The user
    // must be registered before the start, since registration closes with it.
    void SetUp() override
    {
        ASSERT_TRUE(user.ask(TYPE.REGISTER_TOURNAMENT, TournamentRequest{Id(base::Json("spring-cup"))}).succeeded());
        ASSERT_EQ(server.console().run("tournament-start spring-cup"), "spring-cup: round 1 of 5");
    }

    // Asks the server anew on each call, so tests call it again to see a changed status or result;
    // a copy taken earlier stays as it was.
    TournamentMatch ownMatch()
    {
        for (const auto& match : round("spring-cup", 1).matches) {
            if (match.secondPlayerUsername == user.name())
                return match;
        }
        // Marks the test as failed without stopping it, so an empty match is returned for the
        // caller to go on with.
        ADD_FAILURE() << "no pairing of the user's";
        return {};
    }

    // Sends the join request as the user and looks the table up on the server. The result is null
    // when no table is found, as after the kick-off window has closed.
    chess::Table* join(const TournamentMatch& match)
    {
        const auto answer = user.ask(TYPE.JOIN_TOURNAMENT_MATCH,
                                     JoinMatchRequest{Id(base::Json("spring-cup")), 1, match.id,
                                                      match.firstPlayerUsername, match.secondPlayerUsername});
        return chess::tables(server).find(answer.dataAs<JoinMatchAnswer>().tournamentMatch.chineseChessTableId);
    }

    // The house player is always first in the user's pairing, so the first name leads to the
    // opponent.
    chess::HousePlayer& opponent(const TournamentMatch& match)
    {
        return chess::house(server).player(match.firstPlayerUsername);
    }
};

TEST_F(StartedTournament, TheFirstRoundPairsTheUserSecondWithAHousePlayerAndTheHouseGamesArePlayed)
{
    const auto started = detail("spring-cup");
    EXPECT_EQ(started.status, static_cast<int>(TournamentStatus::INPROGRESS));
    EXPECT_EQ(started.currentRoundIndex, 1);
    EXPECT_EQ(started.beginningTime, isoText(start));
    const auto own = ownMatch();
    EXPECT_TRUE(own.firstPlayerUsername.starts_with("kythu"));
    // The user's game waits for the user, while the games among house players are played at once.
    EXPECT_FALSE(own.result);
    const auto matches = round("spring-cup", 1).matches;
    EXPECT_EQ(matches.size(), 5U);
    for (const auto& match : matches) {
        if (match.id != own.id) {
            EXPECT_TRUE(historyServes(match.chineseChessGameId)) << match.id.text();
        }
    }
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.NOT_ACCEPT_REGISTERING_NOW);
    EXPECT_EQ(server.console().run("tournament-start spring-cup"), "error: it has started");

    // The round's kick-off window is reckoned from the server's clock in the record.
    wait(2min);
    // Kept as raw JSON so that single fields can be read from it as they were sent.
    const auto later = ask(lan, TYPE.GET_TOURNAMENT_DETAIL).data;
    // The window is 300 seconds, five minutes, which is why other tests wait six to see it close.
    EXPECT_EQ(later["roundWaitingTime"].asInteger(), 300);
    const auto firstRound = base::fromJson<TournamentRound>(later["listRounds"].items().at(0));
    EXPECT_EQ(firstRound.beginningTime, isoText(start));
    // The beginning stays fixed while the server's time moves on, so a client can find the time
    // passed, here two minutes, from the record alone.
    EXPECT_EQ(firstRound.currentTimeFromServer, isoText(start + 2min));
    EXPECT_EQ(firstRound.status, static_cast<int>(TournamentRoundStatus::IN_PROGRESS));
}

TEST_F(StartedTournament, JoiningOpensATableThatTheUserHostsAndTheResultFillsThePairingAndTheStandings)
{
    const auto own = ownMatch();
    auto* table = join(own);
    ASSERT_TRUE(table);
    // The user is second in the pairing and yet sits as host, so the house player comes as guest.
    EXPECT_EQ(table->host.user, &user.account());
    ASSERT_TRUE(table->fixture);
    EXPECT_EQ(table->fixture->matchId, own.id);
    // Comparing pointers shows that joining again opens no second table.
    EXPECT_EQ(join(own), table) << "a second join finds the same table";

    // Makes lan a visitor of the page, so that the result at the end is pushed there.
    detail("spring-cup");
    lan.inbox.clear();
    // The house player comes on a scheduled job, so the clock must move before the guest can be
    // present.
    wait(1s);
    EXPECT_TRUE(table->guest.isPresent) << "the house player came";
    EXPECT_TRUE(user.join(*table).succeeded());
    // After the user has sat down the guest needs another moment before the host can start.
    wait(1s);
    ASSERT_TRUE(user.start().succeeded());
    EXPECT_EQ(ownMatch().status, static_cast<int>(TournamentMatchStatus::PLAYING));
    // The opponent resigns, which decides the game for the user without playing any moves.
    ASSERT_TRUE(opponent(own).resign().succeeded());

    const auto decided = ownMatch();
    EXPECT_EQ(decided.result, static_cast<int>(TournamentMatchResult::WIN_LOSE));
    EXPECT_EQ(decided.winnerUsername, user.name());
    EXPECT_EQ(decided.loseReason, GAME_DATA.RESIGNED);
    EXPECT_TRUE(historyServes(decided.chineseChessGameId));
    const auto standings = ranks("spring-cup", 1);
    const auto row = std::ranges::find(standings, user.name(), &Standing::username);
    ASSERT_NE(row, standings.end());
    EXPECT_EQ(row->score, 1);
    // The win is counted under white, so the user, as host, played that colour.
    EXPECT_EQ(row->totalWhiteWin, 1);
    EXPECT_FALSE(lan.take(TYPE.GET_TOURNAMENT_ROUND_DETAIL).empty()) << "the visitor saw it";
}

TEST_F(StartedTournament, AGameNotStartedByTheKickOffIsCancelledAndWonByWhoeverCame)
{
    const auto own = ownMatch();
    auto* table = join(own);
    ASSERT_TRUE(table);
    // Opening the table does not count as coming: the user never sits down. Six minutes pass the
    // window of five, and the house player, who was there, wins.
    wait(6min);
    EXPECT_EQ(opponent(own).heard(TYPE.CANCEL_TOURNAMENT_TABLE).size(), 1U);
    EXPECT_EQ(ownMatch().winnerUsername, own.firstPlayerUsername);
    EXPECT_EQ(ownMatch().loseReason, 11) << "absent";
    EXPECT_FALSE(join(own)) << "the window is closed";
}

TEST_F(StartedTournament, AHostWhoCameButNeverStartedLosesToTheReadyGuest)
{
    const auto own = ownMatch();
    auto* table = join(own);
    ASSERT_TRUE(table);
    // Unlike in the test before, the user does sit down, so the loss has another reason: the host
    // was present but did not start.
    ASSERT_TRUE(user.join(*table).succeeded());
    wait(6min);
    EXPECT_EQ(ownMatch().winnerUsername, own.firstPlayerUsername);
    EXPECT_EQ(ownMatch().loseReason, 14) << "no start";
}

TEST_F(StartedTournament, TheNextRoundsAreSwissAndTheFinishPaysAndCongratulatesTheFirstThree)
{
    // Moving on closes round 1 at once, without waiting for its time, and an unplayed pairing must
    // be decided first.
    EXPECT_EQ(server.console().run("tournament-next spring-cup"), "spring-cup: round 2 of 5");
    EXPECT_EQ(ownMatch().winnerUsername, ownMatch().firstPlayerUsername) << "the user never came";
    const auto second = round("spring-cup", 2).matches;
    EXPECT_EQ(second.size(), 5U);
    const auto after = ranks("spring-cup", 1);
    // The two leaders after the first round meet.
    EXPECT_TRUE(std::ranges::any_of(second, [&](const TournamentMatch& match) {
        // Sets are compared so that it does not matter which of the two leaders is named first.
        return std::set{match.firstPlayerUsername, match.secondPlayerUsername} ==
               std::set{after[0].username, after[1].username};
    }));

    // Balances are read before the finish and after the fees, so the differences below are prize
    // money alone.
    std::map<std::string, Money> before;
    for (const auto& registrant : detail("spring-cup").registers)
        before[registrant.username] = server.accounts().find(registrant.username)->money;
    // Runs the remaining rounds in one go, from the second to the fifth, and then pays.
    EXPECT_EQ(server.console().run("tournament-finish spring-cup"), "spring-cup: round 5 of 5, finished");
    const auto finished = detail("spring-cup");
    EXPECT_EQ(finished.status, static_cast<int>(TournamentStatus::FINISHED));
    EXPECT_EQ(finished.listRounds->size(), 5U);
    std::vector<TournamentMatch> all;
    for (int index = 1; index <= 5; ++index) {
        const auto matches = round("spring-cup", index).matches;
        all.insert(all.end(), matches.begin(), matches.end());
    }
    expectStandingsOf(all, finished.latestRanks, 5);

    // Four places are paid but three are congratulated, so the fourth entry checks a prize without
    // a message.
    const std::vector<Money> prizes{20'000, 10'000, 5'000, 1'000};
    for (std::size_t place = 0; place < 4; ++place) {
        const auto& name = finished.latestRanks[place].username;
        SCOPED_TRACE(name);
        EXPECT_EQ(server.accounts().find(name)->money, before[name] + prizes[place]);
        // Places may fall to any registrant, and asking the house by name works for the user of
        // this fixture too, since a house player plays that part.
        const auto heard = chess::house(server).player(name).heard(TYPE.ACHIEVEMENT_SHARING);
        ASSERT_EQ(heard.size(), place < 3 ? 1U : 0U);
        if (place < 3) {
            const auto prize = heard.front().dataAs<Achievement>();
            EXPECT_EQ(prize.achievementType, GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE);
            // The ranking counts from 1 and the index from 0.
            EXPECT_EQ(prize.ranking, static_cast<int>(place) + 1);
            EXPECT_EQ(prize.tournament->name, "Spring Cup");
        }
    }
}

}  // namespace
}  // namespace local_server
