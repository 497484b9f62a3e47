/*
 * Plays Caro games against a local server object and checks the answers, the notices other clients
 * receive, and the server's own records of tables, wins and money. The tests move the server's
 * clock by hand, so waits of seconds or minutes cost no real time. The first fixture scripts human
 * clients: a table is opened, the guest joins and reports ready, the host starts, and stones then
 * alternate under a rising version number. The second seats two house players, who play by
 * themselves as the clock advances. The last test needs no fixture and restarts a table from the
 * console. Notices pile up in a client until they are taken, so a test that counts them first
 * takes away those of an earlier game.
 */
#include "../Client.h"
#include "local_server/Absences.h"
#include "local_server/Terms.h"
#include "local_server/caro/House.h"

#include <gtest/gtest.h>

namespace local_server::caro {
namespace {

using namespace protocol;
using namespace protocol::caro;
using namespace std::chrono_literals;

// Balances are checked as differences from this amount, so the tests hold whatever the starting
// money is.
constexpr Money purse = Account::startingMoney;

// GoogleTest builds a new fixture for each test, so tables, accounts and clocks do not carry over
// from one test to the next.
struct CaroTables : testing::Test {
    void wait(Duration time) { server.advanceTo(server.now() + time); }

    // Stamps the current table's id on a copy of the data, so a test names only the other fields.
    // The id must have been set before, by seatAll or by the test itself.
    ServerMessage send(Client& client, Type type, const base::Json& data = base::Json::object({}),
                       std::optional<int> tag = {})
    {
        auto named = data;
        named.set("matchId", id.json());
        return client.send({GROUP.GOMOKU, type, named, tag});
    }

    /// Lan Anh hosts for 500 Ruby and five minutes, Minh is her guest and Hoa watches; the game has begun.
    void seatAll(std::optional<std::string> password = {})
    {
        const auto created = lan.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{500, 5min, password}});
        ASSERT_TRUE(created.succeeded());
        id = created.dataAs<MatchRequest>().matchId;
        // The guest has to join before the viewer. A request with false still gets the guest's
        // seat while that is empty, as the password test shows, so in the other order Hoa would
        // become the guest.
        ASSERT_TRUE(minh.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, password, true}, 1}).succeeded());
        ASSERT_EQ(
            hoa.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, password, false}, 0}).dataAs<JoinAnswer>().role,
            Role::Viewer);
        // The guest's readiness comes before the host's start, and a later game at the same table
        // needs both messages again.
        ASSERT_TRUE(send(minh, TYPE.GUEST_READY).succeeded());
        ASSERT_TRUE(send(lan, TYPE.HOST_START).succeeded());
    }

    // Looks the table up afresh at each call and dereferences the result, so it may be used only
    // while the table exists. Once the host has left, a test has to look at the list of tables
    // instead.
    Match& match() { return *matches(server).find(id); }
    Account& account(const std::string& name) { return *server.accounts().find(name); }
    std::pair<int, int> winsAndLosses(const std::string& name)
    {
        return {account(name).caro.win, account(name).caro.lose};
    }

    /// At a column and a row from 1.
    ServerMessage play(Client& client, int col, int row)
    {
        // Whoever is not the host's client counts as the guest, so a stone sent through the
        // viewer's client would carry the guest's number.
        const int player = static_cast<int>(&client == &lan ? Role::Host : Role::Guest);
        return send(
            client, TYPE.MAKE_A_MOVE,
            base::toJson(MoveRecord{.player = player, .version = match().version + 1, .x = row - 1, .y = col - 1}));
    }

    /// X along row 8 from column 5, its second stone out of the opening zone, O along row 12: X has five after its
    /// fifth stone.
    void playToFive()
    {
        // The second stone lies four columns from the first, which the opening rule accepts, and
        // the rest fill the gap: 5, 9, 6, 7, 8 make the row 5 to 9 with the last stone.
        const int columns[] = {5, 9, 6, 7, 8};
        for (int step = 0; step < 5; ++step) {
            ASSERT_TRUE(play(lan, columns[step], 8).succeeded()) << step;
            // X's fifth stone ends the game, so O gets four turns. His columns are 2, 5, 8 and 11,
            // which never touch and so make no row of their own.
            if (step < 4) {
                ASSERT_TRUE(play(minh, 2 + step * 3, 12).succeeded()) << step;
            }
        }
    }

    // Members are built in the order of their declaration and destroyed in reverse, so the server
    // has to stand before the clients that are constructed with it.
    Server server;
    Client lan{server, "lananh"};
    Client minh{server, "minhtu"};
    Client hoa{server, "hoamai"};
    Id id;
};

TEST_F(CaroTables, APasswordGuardsTheTableAndTheListOnlyMarksIt)
{
    const auto created = lan.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{500, 5min, "4821"}});
    id = created.dataAs<MatchRequest>().matchId;
    const auto list = minh.send({GROUP.GOMOKU, TYPE.GET_LIST_OF_MATCHES, MatchListRequest{GAME_DATA.NEW_TABLES_ONLY},
                                 GAME_DATA.NEW_TABLES_ONLY});
    EXPECT_EQ(list.tag, GAME_DATA.NEW_TABLES_ONLY);
    const auto rows = list.dataAs<MatchList>().filteredMatches.value();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].password, "*");

    const auto wrong = minh.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, "1111", false}, 0});
    EXPECT_EQ(wrong.error->type, ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE);
    // The request does not ask for a seat, yet it gets the guest's, since nobody sits there. The
    // host hears of it through the notice taken next.
    EXPECT_EQ(minh.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, "4821", false}, 0}).dataAs<JoinAnswer>().role,
              Role::Guest);
    const auto joined = lan.take(TYPE.GUEST_JOIN);
    ASSERT_EQ(joined.size(), 1U);
    EXPECT_EQ(joined[0].data["username"].asString(), "minhtu");
    EXPECT_EQ(joined[0].data["matchId"], id.json());

    EXPECT_EQ(lan.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{500, 5min, {}}}).succeeded(), true)
        << "a host may open another table while none is played";
    // One table is left, so the host's earlier one does not stay open beside the new one, even
    // though a guest had joined it.
    EXPECT_EQ(matches(server).all().size(), 1U);
}

TEST_F(CaroTables, AFiveEndsTheGameOnTheLosersReportAndPaysTheWinner)
{
    seatAll();
    ASSERT_TRUE(play(lan, 9, 8).succeeded());
    const auto seen = minh.take(TYPE.MAKE_A_MOVE).back().dataAs<MoveRecord>();
    EXPECT_EQ(seen.x, 7);
    EXPECT_EQ(seen.y, 8);
    EXPECT_EQ(seen.isHostTurn, false);
    EXPECT_EQ(play(lan, 10, 10).error->type, ERROR.INVALID_ACTION) << "not her turn";

    ASSERT_TRUE(play(minh, 1, 1).succeeded());
    EXPECT_EQ(play(lan, 10, 8).error->type, ERROR.INVALID_ACTION) << "in the opening zone";
    // With the stone at column 9 these give 9, 10, 11 and 13, four stones with a gap at 12. Column
    // 13 comes first because the second stone must keep its distance from the first. The stone at
    // 12 then completes 9 to 13.
    for (int col : {13, 10, 11}) {
        ASSERT_TRUE(play(lan, col, 8).succeeded());
        ASSERT_TRUE(play(minh, col, 14).succeeded());
    }
    ASSERT_TRUE(play(lan, 12, 8).succeeded());
    EXPECT_EQ(play(minh, 1, 2).errorType(), ERROR.INVALID_ACTION) << "the five has ended the game";
    EXPECT_EQ(send(lan, TYPE.FINISH_MATCH, base::Json::object({{"reason", GAME_DATA.NORMAL}})).error->type,
              ERROR.INVALID_ACTION)
        << "the winner does not report";

    ASSERT_TRUE(send(minh, TYPE.FINISH_MATCH, base::Json::object({{"reason", GAME_DATA.NORMAL}})).succeeded());
    // Read from the viewer's client, which shows that the result reaches the onlookers as well as
    // the two players.
    const auto finished = hoa.take(TYPE.FINISH_MATCH).back().dataAs<Finished>();
    EXPECT_EQ(finished.winner.username, "lananh");
    EXPECT_EQ(finished.version, match().version);
    EXPECT_EQ(match().status, GAME_STATUS.WAITING);
    EXPECT_EQ(match().hostWins, 1);
    EXPECT_EQ(winsAndLosses("lananh"), std::pair(1, 0));
    EXPECT_EQ(winsAndLosses("minhtu"), std::pair(0, 1));
    EXPECT_EQ(winsAndLosses("hoamai"), std::pair(0, 0));
    EXPECT_EQ(server.accounts().find("minhtu")->money, purse - 500);
    // The loser pays the whole stake of 500, while the winner gains what the terms leave of it, so
    // the two changes need not cancel out.
    EXPECT_EQ(server.accounts().find("lananh")->money, purse + terms::winningsOf(500));
}

TEST_F(CaroTables, ALostReportOrAClockThatRunsOutEndsTheGameAllTheSame)
{
    seatAll();
    playToFive();
    // The loser's report is left out on purpose. The server waits a while for it and then ends the
    // game itself, within these four seconds.
    wait(4s);
    EXPECT_EQ(match().status, GAME_STATUS.WAITING) << "nobody reported the five";
    EXPECT_EQ(hoa.take(TYPE.FINISH_MATCH).back().dataAs<Finished>().winner.username, "lananh");
    // Throws away the notice of the first game, so that the count of one further down covers the
    // second game alone.
    lan.take(TYPE.FINISH_MATCH);

    ASSERT_TRUE(send(minh, TYPE.GUEST_READY).succeeded());
    ASSERT_TRUE(send(lan, TYPE.HOST_START).succeeded());
    ASSERT_TRUE(play(lan, 8, 8).succeeded());
    // The host has moved, so the guest's clock is the one running. It still has time after 50
    // seconds and has run out by 65, well before the table's five minutes, so the limit at work
    // here is a shorter one.
    wait(50s);
    EXPECT_FALSE(hoa.take(TYPE.SYNC_PLAYING_TIME).empty());
    EXPECT_EQ(send(minh, TYPE.FINISH_MATCH, base::Json::object({{"reason", GAME_DATA.TIME_UP}})).error->type,
              ERROR.INVALID_ACTION)
        << "his time is not up yet";
    wait(15s);
    const auto finished = lan.take(TYPE.FINISH_MATCH);
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].dataAs<Finished>().reason, GAME_DATA.TIME_UP);
    EXPECT_EQ(match().hostWins, 2);
    EXPECT_EQ(winsAndLosses("lananh"), std::pair(2, 0));
    EXPECT_EQ(winsAndLosses("minhtu"), std::pair(0, 2));
}

TEST_F(CaroTables, AMoveSentAgainIsConfirmedAgainAndAppliedOnce)
{
    seatAll();
    // Built once and sent twice, so both messages carry the same version. Calling play twice would
    // read the table's version again and make a second, different move.
    const auto move = MoveRecord{.player = 1, .version = match().version + 1, .x = 7, .y = 8};
    ASSERT_TRUE(send(lan, TYPE.MAKE_A_MOVE, base::toJson(move)).succeeded());
    EXPECT_TRUE(send(lan, TYPE.MAKE_A_MOVE, base::toJson(move)).succeeded());
    EXPECT_EQ(minh.take(TYPE.MAKE_A_MOVE).size(), 1U);
    EXPECT_EQ(match().hostStones.size(), 1U);

    // Carries the table's present version instead of the next one. The host's repeat was accepted
    // because it matched a move already made; this one is a different move and is refused.
    auto stale = MoveRecord{.player = 2, .version = match().version, .x = 1, .y = 1};
    EXPECT_EQ(send(minh, TYPE.MAKE_A_MOVE, base::toJson(stale)).error->type, ERROR.VERSION_OUT_OF_DATE);

    const auto answer = send(hoa, TYPE.GET_DETAIL_OF_MATCH, base::Json::object({{"includeMoves", true}}), 1);
    EXPECT_EQ(answer.data["matchId"], id.json()) << "a late answer names its table";
    const auto details = answer.dataAs<MatchDetails>();
    EXPECT_EQ(details.hostMovesSnapshot, base::Json::array({base::Json::array({7, 8})}));
    EXPECT_EQ(details.status, GAME_STATUS.PLAYING);
    EXPECT_FALSE(details.isHostTurn);
}

TEST_F(CaroTables, AFullBoardStartsAgainOnTheReportOfItsReceiverOrAfterAWhileWithout)
{
    seatAll();
    enum class Then { Reported, NotReported, NotReportedAsTheViewerLeaves };
    // The case in which the viewer leaves stands last, because he does not come back to the table
    // afterwards.
    for (const Then then : {Then::Reported, Then::NotReported, Then::NotReportedAsTheViewerLeaves}) {
        SCOPED_TRACE(static_cast<int>(then));
        fillAllButCentre(match());
        ASSERT_TRUE(play(lan, 8, 8).succeeded());
        // Read after the last stone, since the guest's report has to name the version of the full
        // board.
        const int filled = match().version;
        EXPECT_TRUE(lan.take(TYPE.RESTART_MATCH).empty()) << "the board's owners report it";
        if (then == Then::Reported) {
            ASSERT_TRUE(send(minh, TYPE.VERIFY_DRAW_MATCH, base::Json::object({{"version", filled}})).succeeded());
        }
        // The leave falls between the last stone and the server's own restart, so it checks that a
        // departing viewer does not cancel the pending draw.
        if (then == Then::NotReportedAsTheViewerLeaves)
            send(hoa, TYPE.LEAVE_MATCH);
        wait(4s);
        const auto restarts = lan.take(TYPE.RESTART_MATCH);
        // Exactly one restart is expected in all three cases. After a report, this also shows that
        // the server's own timer does not restart the table a second time.
        ASSERT_EQ(restarts.size(), 1U);
        EXPECT_EQ(restarts[0].data["reason"].asInteger(), GAME_DATA.DRAW);
        EXPECT_EQ(match().status, GAME_STATUS.WAITING);
        EXPECT_EQ(account("lananh").money, purse);
        EXPECT_EQ(match().hostWins + match().guestWins, 0);
        // A draw leaves the table waiting, so a new game is started here for the next pass to fill
        // its board.
        ASSERT_TRUE(send(minh, TYPE.GUEST_READY).succeeded());
        ASSERT_TRUE(send(lan, TYPE.HOST_START).succeeded());
    }
}

TEST_F(CaroTables, AGuestWhoLeavesMidGameLosesAndAHostTakesHisTableAway)
{
    seatAll();
    ASSERT_TRUE(play(lan, 8, 8).succeeded());
    send(minh, TYPE.LEAVE_MATCH);
    EXPECT_EQ(hoa.take(TYPE.FINISH_MATCH).back().dataAs<Finished>().winner.username, "lananh");
    EXPECT_EQ(hoa.take(TYPE.GUEST_LEAVE).size(), 1U);
    // With the guest gone the table returns to NEW, unlike a game that ends with both players
    // still seated, which leaves it WAITING.
    EXPECT_EQ(match().status, GAME_STATUS.NEW);

    send(lan, TYPE.LEAVE_MATCH);
    const auto gone = hoa.take(TYPE.HOST_LEAVE);
    ASSERT_EQ(gone.size(), 1U);
    EXPECT_EQ(gone[0].data["matchId"], id.json());
    EXPECT_TRUE(matches(server).all().empty());
}

TEST_F(CaroTables, ACutConnectionKeepsItsSeatForAWhile)
{
    seatAll();
    server.console().run("drop minhtu");
    // Shorter than the grace period, so the guest's seat is still his when he connects again.
    wait(20s);
    ASSERT_TRUE(play(lan, 8, 8).succeeded());
    minh.connect();
    EXPECT_TRUE(play(minh, 1, 1).succeeded()) << "back in time for his turn";

    // Four columns and four rows from the host's first stone, so the opening rule allows it. It
    // also passes the turn to the guest before his connection is cut again.
    ASSERT_TRUE(play(lan, 12, 12).succeeded());
    server.console().run("drop minhtu");
    wait(reconnectionGrace);
    EXPECT_EQ(hoa.take(TYPE.FINISH_MATCH).back().dataAs<Finished>().winner.username, "lananh");
    EXPECT_EQ(hoa.take(TYPE.GUEST_LEAVE).size(), 1U);
    EXPECT_EQ(match().guest, nullptr);
}

TEST_F(CaroTables, AHighStakeAsksForMoreThanTheStakeOfWhoeverWouldPlayForIt)
{
    constexpr Money highStake = terms::minVipBet;
    // The two purses lie on either side of the limit: the host has exactly the cover asked for,
    // the guest one less. This pins the comparison down to a single unit, for opening a table and
    // for joining one.
    account("lananh").money = highStake * terms::highStakeCover;
    account("minhtu").money = highStake * terms::highStakeCover - 1;
    const auto refused = minh.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{highStake, 5min, {}}});
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->type, ERROR.USER_DOESNT_QUALIFY_TO_JOIN);
    EXPECT_EQ(refused.error->minMoney, highStake * terms::highStakeCover);
    EXPECT_EQ(refused.error->bet, highStake);

    const auto created = lan.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{highStake, 5min, {}}});
    ASSERT_TRUE(created.succeeded());
    id = created.dataAs<MatchRequest>().matchId;
    EXPECT_EQ(minh.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, {}, true}, 1}).error->type,
              ERROR.USER_DOESNT_QUALIFY_TO_JOIN);

    account("hoamai").money = highStake;
    EXPECT_EQ(hoa.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{highStake - 1, 5min, {}}}).succeeded(), true)
        << "below the VIP bet the stake alone is asked";
}

TEST_F(CaroTables, AViewerLeavesHisTableForASeatAtAnotherAndHisLateLeaveOfTheFirstKeepsIt)
{
    seatAll();
    Client nam{server, "namcao"};
    const auto other = nam.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{0, 5min, {}}});
    const auto otherId = other.dataAs<MatchRequest>().matchId;

    const auto joined = hoa.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{otherId, {}, true}});
    ASSERT_TRUE(joined.succeeded());
    EXPECT_EQ(joined.dataAs<JoinAnswer>().role, Role::Guest);
    EXPECT_TRUE(match().viewers.empty());
    EXPECT_EQ(lan.take(TYPE.VIEWER_LEAVE).size(), 1U);

    // The helper stamps the first table's id, so this is a leave for a table he has already left.
    // It must not cost him the seat he has since taken at the other.
    send(hoa, TYPE.LEAVE_MATCH);
    EXPECT_EQ(matches(server).find(otherId)->guest, server.accounts().find("hoamai"));
    EXPECT_EQ(hoa.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, {}, false}}).error->type,
              ERROR.JOIN_ONE_MATCH_AT_ONE)
        << "a guest watches nowhere else";
}

}  // namespace
}  // namespace local_server::caro

namespace local_server::caro {
namespace {

/// Two house players at a table of 100 with ten minutes each, the guest seated.
class CaroHouseGame : public testing::Test {
protected:
    void SetUp() override
    {
        match = host.host({.bet = 100, .time = 10min});
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // the pointer without checking it again.
        ASSERT_TRUE(match);
        ASSERT_TRUE(guest.sitAt(*match).succeeded());
    }

    Server server;
    HousePlayer& host = house(server).player("CaroHost");
    HousePlayer& guest = house(server).player("CaroGuest");
    Match* match = nullptr;
};

TEST_F(CaroHouseGame, HousePlayersPlayLegalStonesToTheEndOfGameAfterGame)
{

    int games = 0;
    // Gives the players at most one simulated hour to finish three games. A game is counted when a
    // step of one second begins in play and ends out of it.
    for (int second = 0; second < 3'600 && games < 3; ++second) {
        const bool wasPlaying = match->isPlaying();
        server.advanceTo(server.now() + std::chrono::seconds(1));
        if (wasPlaying && !match->isPlaying())
            ++games;
    }
    EXPECT_EQ(games, 3);
    const int wins = match->hostWins + match->guestWins;
    EXPECT_GT(wins, 0);
    // Adding both purses makes it irrelevant who won. Each decided game takes 100 from the loser
    // and gives the winner winningsOf(100), so two wins lower the sum by twice the difference; a
    // draw moves nothing.
    EXPECT_EQ(host.account().money + guest.account().money,
              2 * Account::startingMoney - wins * (100 - terms::winningsOf(100)))
        << "the house pays its share of each stake";
}

TEST_F(CaroHouseGame, AHousePlayerReportsTheBoardThatItsOpponentFilled)
{
    const auto waitFor = [&](const auto& condition) {
        // Waits up to 100 steps of 100 ms, ten seconds on the server's clock. The condition is
        // asked once more after the loop, so one that comes true in the last step still counts.
        for (int step = 0; step < 100 && !condition(); ++step)
            server.advanceTo(server.now() + std::chrono::milliseconds(100));
        return condition();
    };
    ASSERT_TRUE(waitFor([&] { return match->isPlaying(); }));
    fillAllButCentre(*match);

    // The full board may be reported and cleared within the same step of 100 ms. Accepting a game
    // that is already over keeps the wait from missing that moment.
    ASSERT_TRUE(waitFor([&] { return match->game.isFull() || !match->isPlaying(); }));
    const Time filled = server.now();
    ASSERT_TRUE(waitFor([&] { return !match->isPlaying(); }));
    EXPECT_LT(server.now() - filled, 3s) << "before the server ends it on its own";
    EXPECT_EQ(match->status, GAME_STATUS.WAITING);
    EXPECT_EQ(match->hostWins + match->guestWins, 0);
}

TEST(CaroHouse, TheConsoleAsksBothPlayersAndRestartsWhenBothAgree)
{
    Server server;
    Client lan{server, "lananh"};
    Client minh{server, "minhtu"};
    const auto id =
        lan.send({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, CreateMatch{0, 5min, {}}}).dataAs<MatchRequest>().matchId;
    minh.send({GROUP.GOMOKU, TYPE.JOIN_MATCH, JoinMatch{id, {}, true}, 1});
    // Takes the data by value and returns a value, so each message gets its own object with the
    // table's id in it.
    const auto named = [&](base::Json data) { return data.set("matchId", id.json()); };
    minh.send({GROUP.GOMOKU, TYPE.GUEST_READY, named(base::Json::object({}))});
    lan.send({GROUP.GOMOKU, TYPE.HOST_START, named(base::Json::object({}))});

    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // that the console's answer begins with this word.
    EXPECT_EQ(server.console().run("caro-restart 1").rfind("asked", 0), 0U);
    const auto question = lan.take(TYPE.REQUEST_TO_RESTART_MATCH);
    ASSERT_EQ(question.size(), 1U);
    EXPECT_EQ(question[0].code, CODE.SERVER_REQUEST);
    // The answers have to hand back the key of the server's question. It is read from the host's
    // copy and used for both players.
    const auto key = question[0].data["key"];
    for (auto* player : {&lan, &minh})
        player->send(
            {GROUP.GOMOKU, TYPE.REQUEST_TO_RESTART_MATCH, named(base::Json::object({{"allow", true}, {"key", key}}))});
    // One restart after two agreements: the pair of answers leads to a single notice, and the
    // table then waits for a new game.
    EXPECT_EQ(lan.take(TYPE.RESTART_MATCH).size(), 1U);
    EXPECT_EQ(matches(server).find(id)->status, GAME_STATUS.WAITING);
}

}  // namespace
}  // namespace local_server::caro
