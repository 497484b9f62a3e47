/*
 * Tests the football betting of the local server through its request channel, its console and its
 * accounts. Three users with equal purses open, take and cancel bets on matches, and the console
 * sets results that pay the stakes out. The checks follow the money at each step: a stake leaves
 * the purse when a bet is opened or taken, and comes back by cancelling or by the result. Further
 * tests restart a server from saved state and compare matches, bets and purses with those from
 * before.
 */
#include "protocol/Football.h"

#include "Client.h"
#include "protocol/Profile.h"

#include <QDateTime>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// Half past nine in the morning. At this moment the first active match is already in play and the
// third still takes bets, which the tests rely on.
constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h + 30min;

struct FootballServer : testing::Test {
    // Declared before the clients, so it is destroyed after them: each client disconnects from it
    // in its destructor.
    Server server{{.now = start}};
    Client lan{server, "lananh"};
    Client minh{server, "minhtri"};
    Client thu{server, "thuylinh"};

    // The purses are set after the clients have signed in, so a sign-in bonus cannot disturb the
    // round million that the sums below start from.
    FootballServer()
    {
        for (const char* name : {"lananh", "minhtri", "thuylinh"})
            server.accounts().find(name)->money = 1'000'000;
    }

    // Without a page the request carries no data and the server chooses the page itself, which for
    // finished matches is the first fifteen.
    std::vector<FootballGame> games(Client& client, Type type, std::optional<FootballPage> page = {})
    {
        const auto answer = page ? client.post({GROUP.MINI_GAME, type, *page}) : client.post({GROUP.MINI_GAME, type});
        EXPECT_TRUE(answer.succeeded());
        return answer.dataAs<FootballGames>().footballGames;
    }

    // Counts in the active list, which is ordered by kick-off and also holds matches in play:
    // index 0 has begun, index 2 has not. A missing index throws.
    FootballGame upcoming(std::size_t index) { return games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES).at(index); }

    // The tests read a bet they have just opened with `front()`, so they depend on the newest bet
    // being listed first.
    std::vector<FootballBet> bets(const FootballGame& game)
    {
        return lan.post({GROUP.MINI_GAME, TYPE.GET_LIST_BETS_OF_GAME, FootballGameRequest{game._id}})
            .dataAs<FootballBets>()
            .footballBets;
    }

    // `pick` is "over" or "under" for an over-under bet and a team's name for a bet on the final
    // result. The answer is returned unchecked, because some tests expect a refusal.
    ServerMessage add(Client& client, const FootballGame& game, int kind, std::string pick, Money stake)
    {
        return client.post({GROUP.MINI_GAME, TYPE.ADD_FOOTBALL_BET, NewFootballBet{game._id, kind, stake, pick}});
    }

    // Serves both taking and cancelling, as the two requests carry nothing but the bet's id.
    ServerMessage act(Client& client, Type type, const Id& bet)
    {
        return client.post({GROUP.MINI_GAME, type, FootballBetRequest{bet}});
    }

    // Reads the account itself, not what a client was told. The name must be registered, since the
    // result of `find` is dereferenced unchecked.
    Money money(const char* name) { return server.accounts().find(name)->money; }
};

TEST_F(FootballServer, PagesTheFinishedMatchesNewestFirst)
{
    const auto first = games(lan, TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES);
    ASSERT_EQ(first.size(), 15U);
    std::set<std::string> seen;
    // Kick-off times are ISO texts, which sort as text in order of time. "9" is greater than a
    // year beginning with 2, so the first match passes the comparison.
    std::string last = "9";
    // Pages count from 1, and the first empty page ends the loop.
    for (int index = 1;; ++index) {
        const auto page = index == 1 ? first : games(lan, TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES, {{15, index}});
        if (page.empty())
            break;
        for (const auto& game : page) {
            EXPECT_TRUE(game.isCanceled || game.hasScore());
            EXPECT_LE(game.kickOffTime, last);
            last = game.kickOffTime;
            seen.insert(game._id.text());
        }
    }
    // More than two pages of fifteen. The ids are gathered in a set, so a page given twice would
    // not raise the number.
    EXPECT_GT(seen.size(), 30U);

    const auto active = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
    EXPECT_TRUE(std::ranges::is_sorted(active, {}, &FootballGame::kickOffTime));
    EXPECT_TRUE(std::ranges::none_of(active, &FootballGame::hasAnyScore));
    // A page size of 0 is refused as invalid, not answered with an empty list.
    EXPECT_EQ(lan.post({GROUP.MINI_GAME, TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES, FootballPage{0, 2}}).errorType(),
              ERROR.VALIDATION_FAILED);
}

TEST_F(FootballServer, TakesTheStakesAndRefusesWhatCannotBe)
{
    const auto game = upcoming(2);
    const auto inPlay = upcoming(0);
    ASSERT_LT(inPlay.kickOffTime, isoText(start));

    struct Case {
        FootballGame game;
        int kind;
        std::string pick;
        Money stake;
        Error error;
    };
    // Each case breaks one rule: a pick that is no side, a pick that belongs to the other kind of
    // bet, a stake of nothing, a stake above the purse of 1,000,000, and a match that has begun.
    for (const auto& [on, kind, pick, stake, error] : {
             Case{game, overUnderBet, "sideways", 20'000, ERROR.INVALID_BET},
             Case{game, finalResultBet, "over", 20'000, ERROR.INVALID_BET},
             Case{game, finalResultBet, game.host, 0, ERROR.INVALID_BET},
             Case{game, finalResultBet, game.host, 2'000'000, ERROR.DONT_HAVE_ENOUGH_RUBY},
             Case{inPlay, overUnderBet, "under", 20'000, ERROR.NOT_ACCEPT_BET_AFTER_START_GAME},
         })
        EXPECT_EQ(add(lan, on, kind, pick, stake).errorType(), error) << pick << " " << stake;

    ASSERT_TRUE(add(lan, game, overUnderBet, "over", 20'000).succeeded());
    // 1,000,000 less the one accepted stake of 20,000, which also shows that the refused bets
    // above took nothing.
    EXPECT_EQ(money("lananh"), 980'000);
    const auto own = bets(game).front();
    EXPECT_EQ(own.betHost->username, "lananh");
    EXPECT_EQ(own.bettingType, overUnderBet);
    EXPECT_FALSE(own.isTaken());

    // The maker may not take his own bet, and nobody else may cancel it.
    EXPECT_EQ(act(lan, TYPE.ACCEPT_FOOTBALL_BET, own._id).errorType(), ERROR.CANT_BET_YOURSELF);
    EXPECT_EQ(act(minh, TYPE.CANCEL_FOOTBALL_BET, own._id).errorType(), ERROR.CANCEL_BET_FROM_NOT_OWNER);

    const auto taken = act(minh, TYPE.ACCEPT_FOOTBALL_BET, own._id).dataAs<TakenFootballBet>().currentBet;
    ASSERT_TRUE(taken && taken->isTaken());
    EXPECT_EQ(taken->betGuest->username, "minhtri");
    EXPECT_EQ(money("minhtri"), 980'000);
    // Once a bet is taken the refusal depends on who asks: a third user, the taker himself and the
    // maker each get a different error.
    EXPECT_EQ(act(thu, TYPE.ACCEPT_FOOTBALL_BET, own._id).errorType(), ERROR.ALREADY_HANDSHAKE_BY_ANOTHER_USER);
    EXPECT_EQ(act(minh, TYPE.ACCEPT_FOOTBALL_BET, own._id).errorType(), ERROR.BET_ALREADY_HANDSHAKE);
    EXPECT_EQ(act(lan, TYPE.CANCEL_FOOTBALL_BET, own._id).errorType(), ERROR.CANT_CANCEL_BET);
    EXPECT_EQ(money("thuylinh"), 1'000'000);

    ASSERT_TRUE(add(lan, game, finalResultBet, game.guest, 50'000).succeeded());
    const auto open = bets(game).front();
    EXPECT_TRUE(act(lan, TYPE.CANCEL_FOOTBALL_BET, open._id).succeeded());
    // The 50,000 left with the offer and came back with its cancelling, so only the taken bet's
    // 20,000 is still away. A second cancelling finds no bet and so cannot pay again.
    EXPECT_EQ(money("lananh"), 980'000);
    EXPECT_EQ(act(lan, TYPE.CANCEL_FOOTBALL_BET, open._id).errorType(), ERROR.BET_IS_NOT_EXIST);

    // A purse of exactly the stake opens a bet, and takes one.
    server.accounts().find("minhtri")->money = 30'000;
    ASSERT_TRUE(add(minh, game, finalResultBet, game.host, 30'000).succeeded());
    server.accounts().find("thuylinh")->money = 30'000;
    EXPECT_TRUE(act(thu, TYPE.ACCEPT_FOOTBALL_BET, bets(game).front()._id).succeeded());
    EXPECT_EQ(money("minhtri"), 0);
    EXPECT_EQ(money("thuylinh"), 0);
}

TEST_F(FootballServer, TellsTheBalanceOfEveryMove)
{
    const auto game = upcoming(2);
    lan.connect();
    ASSERT_TRUE(add(lan, game, finalResultBet, game.host, 20'000).succeeded());
    // The bet went over the request channel, while the new balance is told as a push on the
    // socket. The last push is read because earlier ones may carry an older balance.
    const auto pushed = lan.take(TYPE.PROFILE_UPDATED);
    ASSERT_FALSE(pushed.empty());
    const auto update = pushed.back().dataAs<ProfileUpdate>();
    EXPECT_EQ(update.money, 980'000);
    EXPECT_TRUE(update.type && update.points);
}

TEST_F(FootballServer, AResultPaysTheWinnersAndReturnsTheRest)
{
    const auto game = upcoming(2);
    ASSERT_TRUE(add(lan, game, overUnderBet, "over", 100'000).succeeded());
    ASSERT_TRUE(add(lan, game, finalResultBet, game.host, 30'000).succeeded());
    ASSERT_TRUE(add(minh, game, overUnderBet, "under", 10'000).succeeded());
    // A snapshot from before the takings. Its ids remain good for the requests below, but its bets
    // still look untaken.
    const auto all = bets(game);
    for (const auto& bet : all) {
        // Only the two bets of lananh are taken by thuylinh; the one of minhtri stays open, to be
        // given back by the result.
        if (bet.betHost->username == "lananh") {
            ASSERT_TRUE(act(thu, TYPE.ACCEPT_FOOTBALL_BET, bet._id).succeeded());
        }
    }

    // Three goals beat the line of 2.5, and the favoured host wins by more than the handicap of 0.5.
    ASSERT_EQ(game.overTeam, game.host);
    ASSERT_EQ(rateText(game.finalGameRate), "0.5");
    EXPECT_EQ(server.console().run(fmt::format("football-result {} 2 1", game._id.text())), "ok");
    // Both stakes, 130,000 together, left the purse and come back doubled: 870,000 + 260,000 =
    // 1,130,000. The loser is left with 870,000, and minhtri has his 10,000 again.
    EXPECT_EQ(money("lananh"), 1'000'000 - 130'000 + 2 * 130'000);
    EXPECT_EQ(money("minhtri"), 1'000'000);
    EXPECT_EQ(money("thuylinh"), 1'000'000 - 130'000);
    // Settled bets stay in the match's list, which is what lets the requests below name one of
    // them.
    EXPECT_TRUE(bets(game).size() == all.size());
    EXPECT_EQ(add(lan, game, overUnderBet, "over", 100'000).errorType(), ERROR.DISABLED_BETTING_ON_CURRENT_GAME);

    // The untaken bet was given back by the result: neither cancelling nor taking it may move Ruby again.
    const auto untaken =
        std::ranges::find_if(all, [](const FootballBet& bet) { return bet.betHost->username == "minhtri"; });
    ASSERT_NE(untaken, all.end());
    EXPECT_EQ(act(minh, TYPE.CANCEL_FOOTBALL_BET, untaken->_id).errorType(), ERROR.CANT_CANCEL_BET);
    EXPECT_EQ(act(lan, TYPE.ACCEPT_FOOTBALL_BET, untaken->_id).errorType(), ERROR.NOT_ACCEPT_BET_AFTER_START_GAME);
    EXPECT_EQ(money("minhtri"), 1'000'000);
    EXPECT_EQ(money("lananh"), 1'000'000 + 130'000);
}

// The handicap is taken from the favourite's goals before the sides are compared. With a line of
// 1, a win by 2-1 is level and returns the stake of 10,000, a win by 2-0 pays 20,000 and a draw
// pays nothing. A line of 0.5 cannot end level.
TEST_F(FootballServer, TheFavouriteGivesTheHandicapOfItsLine)
{
    struct Case {
        std::string line;
        bool hostIsFavoured;
        int favouriteGoals;
        int otherGoals;
        Money favouriteBackerGets;  ///< Of a stake of 10,000.
    };
    // Each case uses up one match with a given line and favourite, so more matches are added
    // before the search begins.
    server.console().run("football-add 12");
    for (const auto& [line, hostIsFavoured, favouriteGoals, otherGoals, gets] : {
             Case{"0.5", true, 1, 1, 0},
             Case{"0.5", false, 2, 2, 0},
             Case{"0.5", true, 2, 1, 20'000},
             Case{"1", true, 2, 1, 10'000},
             Case{"1", false, 2, 0, 20'000},
             Case{"1", false, 0, 0, 0},
         }) {
        SCOPED_TRACE(fmt::format("{} {} {}-{}", line, hostIsFavoured ? "host" : "guest", favouriteGoals, otherGoals));
        // Read again for each case, because the case before has settled one of the matches.
        const auto all = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
        const auto game = std::ranges::find_if(all, [&](const FootballGame& each) {
            // A match in play would refuse the bet, so its kick-off must still lie ahead.
            return each.kickOffTime > isoText(start) && rateText(each.finalGameRate) == line &&
                   (each.overTeam == each.host) == hostIsFavoured;
        });
        ASSERT_NE(game, all.end()) << "an upcoming match of that line and favourite";

        ASSERT_TRUE(add(lan, *game, finalResultBet, game->overTeam.value(), 10'000).succeeded());
        ASSERT_TRUE(act(minh, TYPE.ACCEPT_FOOTBALL_BET, bets(*game).front()._id).succeeded());
        const Money before = money("lananh") + money("minhtri");
        // Read when both stakes have already left the purses, so the difference is the whole
        // payout and not the net gain.
        const Money backerBefore = money("lananh");
        // The console takes the host's goals first. A favoured guest who wins 2-0 is therefore
        // entered as 0 and 2.
        const auto [hostGoals, guestGoals] =
            hostIsFavoured ? std::pair(favouriteGoals, otherGoals) : std::pair(otherGoals, favouriteGoals);
        ASSERT_EQ(
            server.console().run(fmt::format("football-result {} {} {}", game->_id.text(), hostGoals, guestGoals)),
            "ok");
        EXPECT_EQ(money("lananh") - backerBefore, gets);
        // Whatever the result, the two stakes of 10,000 are shared out between the two users, and
        // nothing is made or lost.
        EXPECT_EQ(money("lananh") + money("minhtri"), before + 20'000);
    }
}

// A fresh server already has bets from two makers. Their purses and open stakes must add up to the
// million each began with, or a result would pay back Ruby that was never staked.
TEST_F(FootballServer, TheFirstBetsArePaidForByTheirMakers)
{
    // Every stake that a result can pay back has left its maker's purse of a million.
    std::map<std::string, Money> staked;
    for (const auto& game : games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES)) {
        for (const auto& bet : bets(game))
            staked[bet.betHost->username] += bet.money;
    }
    ASSERT_EQ(staked.size(), 2U);
    for (const auto& [name, stakes] : staked)
        EXPECT_EQ(money(name.c_str()) + stakes, 1'000'000) << name;

    const auto game = upcoming(2);
    Money onGame = 0;
    // Other makers' bets count as 0, as only khoa's purse is compared after the result.
    for (const auto& bet : bets(game))
        onGame += bet.betHost->username == "khoa" ? bet.money : 0;
    const Money before = money("khoa");
    EXPECT_EQ(server.console().run(fmt::format("football-result {} 1 1", game._id.text())), "ok");
    // Nobody has taken these bets, so the result returns exactly what khoa had staked on this
    // match.
    EXPECT_EQ(money("khoa"), before + onGame);
}

TEST_F(FootballServer, ARestartDaysLaterKeepsTheSeasonAroundNowWithItsStakes)
{
    const auto game = upcoming(2);
    ASSERT_TRUE(add(lan, game, overUnderBet, "over", 20'000).succeeded());
    const auto before = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
    const auto betsBefore = bets(game);

    // The state goes through its text form and back, so whatever that form cannot hold would be
    // missing from the restarted server.
    Server restarted({.now = start + 3 * 24h + 5h, .saved = *base::Json::parse(server.save().dump())});
    // The name is known from the saved state. Its registration adds nothing new, and the client
    // goes on to sign in.
    Client again{restarted, "lananh"};
    const auto after =
        again.post({GROUP.MINI_GAME, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES}).dataAs<FootballGames>().footballGames;
    ASSERT_EQ(after.size(), before.size());
    const auto purse = [&] { return restarted.accounts().find("lananh")->money; };
    const Money restartedWith = purse();  // With the day's sign-in bonus.
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_EQ(after[index]._id, before[index]._id);
    // The match in play is still in play, and the one of later today still open to bets.
    EXPECT_LT(after[0].kickOffTime, isoText(restarted.now()));
    // Without the shift the match would have begun more than three days ago; it must have begun
    // within the last hour.
    EXPECT_GT(after[0].kickOffTime, isoText(restarted.now() - 1h));
    EXPECT_TRUE(
        again
            .post({GROUP.MINI_GAME, TYPE.ADD_FOOTBALL_BET, NewFootballBet{after[1]._id, overUnderBet, 20'000, "under"}})
            .succeeded());
    EXPECT_EQ(purse(), restartedWith - 20'000);

    const auto betsAfter = again.post({GROUP.MINI_GAME, TYPE.GET_LIST_BETS_OF_GAME, FootballGameRequest{game._id}})
                               .dataAs<FootballBets>()
                               .footballBets;
    // The bet just made is on another match, so this list must have the same length as before the
    // restart.
    ASSERT_EQ(betsAfter.size(), betsBefore.size());
    EXPECT_TRUE(
        again.post({GROUP.MINI_GAME, TYPE.CANCEL_FOOTBALL_BET, FootballBetRequest{betsAfter.front()._id}}).succeeded());
    // Cancelling the bet from before the restart returns its 20,000, which cancels out the stake
    // just placed.
    EXPECT_EQ(purse(), restartedWith);
}

// Only the time between a save and the next start moves the kick-offs: 10 minutes and then 20,
// together 30. The hours in which a server was running must not be added, even when that server
// never read the matches.
TEST_F(FootballServer, ARestartMovesTheKickOffsByTheTimeAwayAndNotByTheRunsBeforeIt)
{
    const auto before = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
    server.advanceTo(start + 1h);
    // Away ten minutes, then a run that never looks at the matches, then away twenty more.
    Server idle({.now = start + 1h + 10min, .saved = server.save()});
    idle.advanceTo(start + 3h);
    Server restarted({.now = start + 3h + 20min, .saved = idle.save()});
    Client again{restarted, "lananh"};
    const auto after =
        again.post({GROUP.MINI_GAME, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES}).dataAs<FootballGames>().footballGames;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        const auto kickOff =
            QDateTime::fromString(QString::fromStdString(before[index].kickOffTime), Qt::ISODateWithMs);
        // The expected time is written in the same ISO form with milliseconds, because the two are
        // compared as text.
        EXPECT_EQ(after[index].kickOffTime, kickOff.addSecs(30 * 60).toString(Qt::ISODateWithMs).toStdString());
    }
}

TEST_F(FootballServer, TheConsoleBetsForAnotherUser)
{
    const auto game = upcoming(2);
    // A successful bet is answered with an id beginning with "fb". The word "guest" is turned into
    // the guest team's name, as the bet's `hostChooseTeam` shows.
    EXPECT_EQ(server.console().run(fmt::format("football-bet minhtri {} guest 30000", game._id.text())).substr(0, 2),
              "fb");
    const auto bet = bets(game).front();
    EXPECT_EQ(bet.hostChooseTeam, game.guest);
    EXPECT_EQ(money("minhtri"), 970'000);
    // An unknown match gives an error text and does not throw.
    EXPECT_TRUE(server.console().run("football-bet minhtri nowhere over 1").starts_with("error: "));
}

TEST_F(FootballServer, TheConsoleAddsUpcomingMatchesWithNamesOfTheirOwn)
{
    const auto before = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
    EXPECT_EQ(server.console().run("football-add 30"), "30 matches added");
    const auto after = games(lan, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES);
    ASSERT_EQ(after.size(), before.size() + 30);

    std::set<std::string> names;
    for (const auto& game : after)
        names.insert(game._id.text());
    // Equal ids would collapse in the set, so equal sizes mean that no new match shares an id with
    // another match in the list.
    EXPECT_EQ(names.size(), after.size());
}

}  // namespace
}  // namespace local_server
