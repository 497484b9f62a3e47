/*
 * Drives whole tables of house players through play, clocks, bets, matches, departures and
 * tournaments, and checks the rules the server enforces. Four players share one server: Lan hosts,
 * Minh is the guest, and Hoa and Tuan watch and bet against each other. A typical test seats them
 * with seatAll(), starts a game with begin(), moves the server's clock with wait(), and then looks
 * at the table, the balances or the messages a player has heard. Time passes only when a test
 * advances it, so clocks and delays can be checked to the second.
 */
#include "../Client.h"
#include "local_server/Terms.h"
#include "local_server/chess/House.h"
#include "local_server/chess/Results.h"
#include "local_server/chess/Seating.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/Sharing.h"
#include "protocol/chess/BoardReports.h"
#include "protocol/chess/Invitations.h"
#include "protocol/chess/Room.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace local_server::chess {
namespace {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;

constexpr Money purse = Account::startingMoney;
constexpr rules::chess::HostMove hostCannon{{8, 2}, {8, 5}};
constexpr rules::chess::HostMove guestHorse{{1, 2}, {3, 3}};

/// The data of the one message of that type that a player has heard.
template <class Data>
Data only(const HousePlayer& player, Type type)
{
    // Anything but a single message fails the test. With none, an empty Data is returned so that
    // the test can go on; with several, the last one counts.
    const auto messages = player.heard(type);
    EXPECT_EQ(messages.size(), 1U) << player.name();
    return messages.empty() ? Data() : messages.back().dataAs<Data>();
}

struct ChessTables : testing::Test {
    // Moves the server's own clock forward, so a wait of minutes costs no real minutes.
    void wait(Duration time) { server.advanceTo(server.now() + time); }

    /// Lan hosts, Minh is her guest, Hoa and Tuan watch.
    Table& seatAll(CreateTable terms = {.bet = 1'000})
    {
        auto& table = *lan.host(std::move(terms));
        minh.sitAt(table);
        hoa.join(table);
        tuan.join(table);
        return table;
    }

    // Needs Lan and Minh in the two chairs of one table. The guest has to be ready before the host
    // starts. A failed ASSERT leaves only this method, not the test that called it.
    void begin()
    {
        minh.ready();
        ASSERT_TRUE(lan.start().succeeded());
    }

    // Hoa backs the player and Tuan takes the other side, so both must be viewers at the table and
    // have the amount.
    void betOn(const HousePlayer& player, Money amount)
    {
        ASSERT_TRUE(tuan.takeBet(hoa.offerBet(amount, player.name()).dataAs<ViewerBet>().betId).succeeded());
    }

    // The order is host, guest, backer, taker: Lan, Minh, Hoa, Tuan.
    std::vector<Money> balances() const
    {
        return {lan.account().money, minh.account().money, hoa.account().money, tuan.account().money};
    }

    // Works while the player has heard of one finish only; a test that ends two games has to look
    // at the messages itself.
    GameFinish finishSeenBy(const HousePlayer& player)
    {
        return only<GameFinish>(player, TYPE.FINISHES_CHINESE_CHESS_TABLE);
    }

    Server server;
    HousePlayer& lan = house(server).player("Lan");
    HousePlayer& minh = house(server).player("Minh");
    HousePlayer& hoa = house(server).player("Hoa");
    HousePlayer& tuan = house(server).player("Tuan");
};

TEST_F(ChessTables, HousePlayersPlayWholeGamesThatAPlayersBoardCanFollow)
{
    using namespace rules::chess;
    std::optional<Game> guestsBoard;
    int moves = 0;
    int games = 0;
    // Picks the lowest value each time, so the board kept here involves no chance.
    const auto draw = [](int low, int) { return low; };
    tables(server).gameStarted.listen(server.lifetime(), [&](const Table& table) {
        guestsBoard.emplace(Viewpoint::player(Seat::Guest), table.position.setup(), draw);
    });
    tables(server).moveMade.listen(server.lifetime(), [&](const MoveMade& made) {
        // A player's board, unlike the server's, refuses an identity that was revealed before.
        if (made.table.turn == Seat::Guest) {
            ASSERT_TRUE(std::holds_alternative<Played>(guestsBoard->apply(*toRules(made.move))));
        }
        const auto details = made.table.details();
        // Each side has 16 pieces, so those on the board and those taken must add up to 32 after
        // every move.
        ASSERT_EQ(details.pawns.size() + details.deletedPawns.size(), 32U);
        // The board is rebuilt from the table's details after each move, as for a player who has
        // just arrived. The next move is therefore tried on what the details alone reveal.
        guestsBoard.emplace(Viewpoint::player(Seat::Guest),
                            toSetup(details.isMystery, details.pawns, details.deletedPawns), draw);
        ++moves;
    });
    tables(server).gameOver.listen(server.lifetime(), [&](const GameOver&) { ++games; });
    lan.habits = minh.habits = Habits::lively();

    for (const bool isMystery : {false, true}) {
        moves = games = 0;
        const Money before = lan.account().money + minh.account().money;
        minh.sitAt(*lan.host({.time = 3min, .bet = 1'000, .isMystery = isMystery}));
        // Each player has 3 minutes, so the clocks end a game after 3 + 3 = 6 minutes at the
        // latest; 7 leave a margin. The loop stops at the first game over, before another can
        // begin.
        for (const auto limit = server.now() + 7min; games == 0 && server.now() < limit;)
            wait(500ms);

        EXPECT_EQ(games, 1);
        EXPECT_GT(moves, 10);
        // The loser pays 1,000 and the winner receives 900, so the pair is 100 poorer. A draw
        // would leave the sum unchanged and fail here.
        EXPECT_EQ(lan.account().money + minh.account().money, before - 100);
    }
}

TEST_F(ChessTables, AHousePlayerTakesAMateAndItsVictimReportsIt)
{
    using enum rules::chess::Kind;
    // The mate is {5, 9} to {1, 9}: that chariot checks along row 1 while the one at {2, 1} covers
    // row 2, so the general at {1, 5} has no square left. The soldier at {6, 9} is free for the
    // same chariot to take, so the player has to prefer the mate to a capture.
    seatAll().arrange({.pawns = {{{10, 4}, General, 1, Seat::Host},
                                 {{2, 1}, Chariot, 1, Seat::Host},
                                 {{5, 9}, Chariot, 2, Seat::Host},
                                 {{1, 5}, General, 1, Seat::Guest},
                                 {{6, 9}, Soldier, 1, Seat::Guest}}});
    begin();
    lan.play();
    // Minh reports his loss only after a moment, and the game ends with that report.
    wait(1s);

    EXPECT_EQ(finishSeenBy(lan).reason, GAME_DATA.CHECKMATED);
    EXPECT_EQ(finishSeenBy(hoa).loser->username, "Minh");
}

TEST_F(ChessTables, AMoveSentAgainIsConfirmedButAppliedOnce)
{
    auto& table = seatAll();
    begin();
    lan.play(hostCannon);
    // Takes the record as the server sent it to Minh. The lambda below refers to this variable, so
    // the later changes to version and index go out with the next call.
    auto move = only<MoveRecord>(minh, TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE);
    const auto send = [&] { return lan.ask(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, move); };

    EXPECT_TRUE(send().succeeded());
    // A different move is refused because it is Minh's turn, which shows that the repeat above was
    // recognised as the same move and not merely let through.
    EXPECT_EQ(lan.play({{7, 1}, {6, 1}}).errorType(), ERROR.INVALID_MOVE_TURN_IN_CHINESE_CHESS_TABLE);
    minh.play(guestHorse);
    EXPECT_TRUE(send().succeeded()) << "also after the reply";

    // Two moves have been made, so the next version is 3. Version 5 skips ahead and is refused as
    // out of date; version 3 has the right number but is refused for its index.
    move.version = 5;
    EXPECT_EQ(send().errorType(), ERROR.OUT_OF_DATED_CHINESE_CHESS_TABLE_VERSION);
    move.version = 3;
    move.index = 9;
    EXPECT_EQ(send().errorType(), ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    EXPECT_EQ(table.version, 2);
    // Viewers hear of the two real moves and of neither repeat.
    EXPECT_EQ(hoa.heard(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE).size(), 2U);
}

TEST_F(ChessTables, ClocksRunForThePlayerInTurnButNotDuringAPause)
{
    seatAll();
    begin();
    wait(2s);
    lan.play(hostCannon);
    server.console().run("pause 1");
    wait(1min);
    server.console().run("resume 1");
    wait(3s);

    // Lan used 2 s of his 600 and Minh 3 s, which leaves 598 and 597; the 180 s for a step are
    // down to 180 - 3 = 177. The paused minute counts for nobody.
    const auto sync = only<TimeSync>(hoa, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES);
    EXPECT_EQ(sync.version, 1);
    EXPECT_EQ(sync.playerInTurn, "Minh");
    EXPECT_EQ(sync.hostRemainingTime, 598s);
    EXPECT_EQ(sync.guestRemainingTime, 597s);
    EXPECT_EQ(sync.remainingTimeForStep, 177s);

    // Minh will not report his own loss, so the table has to end the game itself. Four minutes
    // exceed the 177 s left for his step.
    minh.habits.reportsLoss = false;
    wait(4min);
    EXPECT_EQ(finishSeenBy(minh).reason, GAME_DATA.TIME_UP) << "keeping quiet does not save him";
}

TEST_F(ChessTables, ATimeUpCountsOnlyFromThePlayerWhoseClockHasRunOut)
{
    seatAll();
    // Otherwise Lan would report for himself and the reports sent by hand would not decide the
    // test.
    lan.habits.reportsLoss = false;
    begin();
    const auto reportTimeUp = [](HousePlayer& player) {
        return player.ask(TYPE.FINISHES_CHINESE_CHESS_TABLE,
                          FinishRequest{player.table()->id, player.name(), GAME_STATUS.FINISHED, GAME_DATA.TIME_UP});
    };
    wait(1min);
    EXPECT_TRUE(reportTimeUp(lan).failed()) << "a report of the game before, held up on the way";
    EXPECT_TRUE(reportTimeUp(minh).failed()) << "not his turn";
    // 60 s + 119.5 s = 179.5 s of the 180 s step are gone. The report comes half a second early by
    // the table's clock and is still accepted.
    wait(2min - 500ms);
    EXPECT_TRUE(reportTimeUp(lan).succeeded()) << "his clock runs on a little after the table's";
    EXPECT_EQ(finishSeenBy(minh).reason, GAME_DATA.TIME_UP);
}

TEST_F(ChessTables, RubyIsConservedLessTheTake)
{
    seatAll();
    betOn(minh, 2'000);
    // Both sides of a side bet are taken from the viewers as soon as it is accepted, before the
    // game starts.
    EXPECT_EQ(balances(), (std::vector{purse, purse, purse - 2'000, purse - 2'000}));
    begin();
    betOn(lan, 500);  // For the next game, which is never played.

    const FinishRequest claim{minh.table()->id, "Lan", GAME_STATUS.FINISHED, GAME_DATA.RESIGNED};
    // The claim names Lan as the loser but comes from Minh, who would gain by it.
    EXPECT_TRUE(minh.ask(TYPE.FINISHES_CHINESE_CHESS_TABLE, claim).failed()) << "only the loser reports";
    const auto finish = minh.resign().dataAs<GameFinish>();
    // The game is over after the first resignation, so it cannot be lost and paid for twice.
    EXPECT_TRUE(minh.resign().failed());
    minh.leave();

    EXPECT_EQ(finish.winningMoney, 900);
    EXPECT_EQ(finish.bonus, 18);
    EXPECT_EQ(finish.winner->money, purse + 918);
    // Lan gains 900 of Minh's 1,000. Tuan wins 2,000 less a tenth, 1,800, of which 18 go to Lan as
    // the bonus, so he gains 1,782 and Lan 918. Together the four lose 300, a tenth of the 3,000
    // staked. The 500 for the next game are back with both viewers.
    EXPECT_EQ(balances(), (std::vector{purse + 918, purse - 1'000, purse - 2'000, purse + 1'782}));
}

TEST_F(ChessTables, ALoserPaysWhatHeHasLeftAndKeepsHisChairWhileHeCanPayTheStakeAgain)
{
    struct Case {
        Money loserHas;  ///< When he resigns, after what he spent during the game.
        Money lost;
        bool keepsChair;
    };
    int row = 0;
    // With 2,000 he pays 1,000 and still has the next stake; with 1,999 he is left with 999 and
    // loses the chair; with 400 he pays just those 400 and never goes below zero.
    for (const auto& [loserHas, lost, keepsChair] :
         {Case{2'000, 1'000, true}, Case{1'999, 1'000, false}, Case{400, 400, false}}) {
        SCOPED_TRACE(loserHas);
        // New names in each row give fresh accounts, so no balance carries over from the row
        // before.
        auto& host = house(server).player(fmt::format("Host{}", ++row));
        auto& guest = house(server).player(fmt::format("Guest{}", row));
        auto& table = *host.host({.bet = 1'000});
        guest.sitAt(table);
        guest.ready();
        ASSERT_TRUE(host.start().succeeded());
        // Sets the balance after the start, since with 400 he could not cover the stake of 1,000.
        server.console().run(fmt::format("ruby {} {}", guest.name(), loserHas));

        EXPECT_EQ(guest.resign().dataAs<GameFinish>().winningMoney, terms::winningsOf(lost));
        EXPECT_EQ(guest.account().money, loserHas - lost);
        EXPECT_EQ(host.account().money, purse + terms::winningsOf(lost));
        EXPECT_EQ(table.roleOf(guest.account()), keepsChair ? Role::Guest : Role::Viewer);
    }
}

TEST_F(ChessTables, ASideBetIsCoveredByBothViewersWhenOfferedAndWhenTaken)
{
    seatAll();
    const auto holds = [&](const HousePlayer& viewer, Money ruby) {
        server.console().run(fmt::format("ruby {} {}", viewer.name(), ruby));
    };
    holds(hoa, 2'000);
    const auto offer = hoa.offerBet(2'000, "Lan");
    ASSERT_TRUE(offer.succeeded()) << "all that he has";
    const auto bet = offer.dataAs<ViewerBet>().betId;

    // An offer does not set the ruby aside, so Hoa can have less by the time somebody accepts. The
    // refused attempt must cost neither viewer anything.
    holds(hoa, 1'999);  // Spent after offering.
    holds(tuan, 2'000);
    EXPECT_EQ(tuan.takeBet(bet).errorType(), ERROR.AN_INVALID_ACTION);
    EXPECT_EQ(balances(), (std::vector<Money>{purse, purse, 1'999, 2'000}));

    holds(hoa, 2'000);
    EXPECT_TRUE(tuan.takeBet(bet).succeeded());
    EXPECT_EQ(balances(), (std::vector<Money>{purse, purse, 0, 0}));
}

TEST_F(ChessTables, StakedRubyComesBackAfterADrawOrARestartOfTheServer)
{
    seatAll();
    betOn(lan, 2'000);
    begin();
    // Saved in the middle of a game with a side bet running. The server loaded from it has given
    // the stake back, and saving and loading once more must not pay it a second time. The first
    // server plays on untouched.
    Server next({.saved = server.save()});
    EXPECT_EQ(next.accounts().find("Hoa")->money, purse);
    EXPECT_EQ(Server({.saved = next.save()}).accounts().find("Hoa")->money, purse);

    EXPECT_TRUE(minh.replyToRestart(true).failed()) << "nobody asked";
    lan.askForRestart();
    // The player who asked cannot agree on behalf of the other.
    EXPECT_TRUE(lan.replyToRestart(true).failed());
    EXPECT_EQ(only<RestartQuestion>(minh, TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE).requesterName, "Lan");
    minh.replyToRestart(true);

    EXPECT_EQ(only<Restart>(hoa, TYPE.RESTARTS_CHINESE_CHESS_TABLE).reason, RestartReason::AgreedDraw);
    EXPECT_EQ(balances(), std::vector(4, purse));
}

TEST_F(ChessTables, RefusesBetsThatBreakTheRules)
{
    seatAll();
    // A third viewer is needed to try a bet that Tuan has already taken.
    auto& late = house(server).player("Late");
    late.join(*lan.table());
    const auto bet = hoa.offerBet(500, "Lan").dataAs<ViewerBet>().betId;

    EXPECT_EQ(lan.offerBet(500, "Lan").errorType(), ERROR.WRONG_ROLE);
    // One open offer for each viewer, even on the other player.
    EXPECT_EQ(hoa.offerBet(500, "Minh").errorType(), ERROR.ALREADY_BET);
    EXPECT_EQ(tuan.offerBet(purse + 1, "Lan").errorType(), ERROR.NOT_ENOUGH_RUBY_TO_BET);
    EXPECT_EQ(tuan.offerBet(-500, "Lan").errorType(), ERROR.INVALID_BET);
    EXPECT_EQ(tuan.withdrawBet(bet).errorType(), ERROR.CANNOT_BE_REMOVED);
    EXPECT_EQ(hoa.takeBet(bet).errorType(), ERROR.CANT_BET_YOURSELF);
    // From here on the bet binds both sides: no one else can take it and Hoa can no longer
    // withdraw it.
    tuan.takeBet(bet);
    EXPECT_EQ(late.takeBet(bet).errorType(), ERROR.AN_INVALID_ACTION);
    EXPECT_EQ(hoa.withdrawBet(bet).errorType(), ERROR.CANNOT_BE_REMOVED);

    const auto abandoned = late.offerBet(100, "Minh").dataAs<ViewerBet>().betId;
    // Leaving removes the viewer's open offer, so its id is no longer found.
    late.leave();
    EXPECT_EQ(tuan.takeBet(abandoned).errorType(), ERROR.BET_NOT_FOUND);
}

TEST_F(ChessTables, AMatchGoesOnByItselfAfterEachBreak)
{
    auto& table = seatAll({.bet = 100, .setNumber = 2});
    lan.habits.starts = true;
    begin();
    EXPECT_EQ(minh.resign().dataAs<GameFinish>().set.breakTime, breakTime);
    // One second before the end of the break the next game must not have begun; the last second
    // starts it without a call from the test.
    wait(breakTime - 1s);
    EXPECT_FALSE(table.isPlaying());
    wait(1s);

    EXPECT_EQ(lan.heard(TYPE.HOST_START_CHINESE_CHESS_TABLE).size(), 1U);
    const auto details = table.details();
    EXPECT_EQ(details.status, GAME_STATUS.PLAYING);
    EXPECT_EQ(details.currentSet, 2);
    EXPECT_EQ(details.hostWinCount, 1);
    // The guest moves first in the second game.
    EXPECT_FALSE(details.isHostTurn);

    // No break follows the last game. The table goes back to waiting and counts from game 1 again.
    EXPECT_EQ(lan.resign().dataAs<GameFinish>().set.breakTime, 0s);
    EXPECT_EQ(table.status, GAME_STATUS.WAITING);
    EXPECT_EQ(table.currentSet, 1);
}

TEST_F(ChessTables, WinsAreCountedWhileTheSameTwoPlayersSit)
{
    const auto wins = [](const Table& table) {
        const auto details = table.details();
        return std::pair(details.hostWinCount, details.guestWinCount);
    };
    auto& single = seatAll({.bet = 100});
    begin();
    minh.resign();
    EXPECT_EQ(wins(single), std::pair(1, 0));
    begin();
    lan.resign();
    EXPECT_EQ(wins(single), std::pair(1, 1));
    // The score belongs to the pair of players, so a change of guest resets it to 0 : 0, although
    // the host stays.
    minh.leave();
    hoa.sitAt(single);
    EXPECT_EQ(wins(single), std::pair(0, 0)) << "a new guest";
    lan.leave();

    // A match of two games keeps its score until the next match begins.
    auto& match = seatAll({.bet = 100, .setNumber = 2});
    lan.habits.starts = true;
    begin();
    minh.resign();
    wait(breakTime);
    lan.resign();
    EXPECT_EQ(wins(match), std::pair(1, 1));
    begin();
    EXPECT_EQ(wins(match), std::pair(0, 0));
}

TEST_F(ChessTables, AHostWhoCannotPayAgainWatchesWhileHisGuestTakesOver)
{
    // The stake must fit into the starting purse once but not twice; with 12,000 or more Lan could
    // pay again and would keep his chair.
    auto& table = seatAll({.bet = 6'000, .setNumber = 3});
    begin();
    lan.resign();

    EXPECT_EQ(finishSeenBy(minh).set.kickReason.value().username, "Lan");
    EXPECT_EQ(table.roleOf(lan.account()), Role::Viewer);
    EXPECT_EQ(table.roleOf(minh.account()), Role::Host);
    EXPECT_EQ(lan.sitAt(table).errorType(), ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET);
}

TEST_F(ChessTables, LeavingForfeitsAGameAndClosesATableThatNobodyInherits)
{
    auto& table = seatAll();
    begin();
    lan.leave();
    EXPECT_EQ(finishSeenBy(minh).reason, GAME_DATA.QUIT);
    // The guest inherits the table, so it is not closed and Minh hears of no closing.
    EXPECT_TRUE(minh.heard(TYPE.KILL_CHINESE_CHESS_TABLE).empty());
    EXPECT_EQ(table.details().host->username, "Minh");

    hoa.sitAt(table);
    // With switching of roles turned off, a guest no longer takes over, and the host's departure
    // closes the table even though Hoa sits there.
    server.state<Offer>().environment.isActiveSwitchRole = false;
    minh.leave();
    EXPECT_EQ(only<Departure>(hoa, TYPE.KILL_CHINESE_CHESS_TABLE).username, "Minh");
    EXPECT_TRUE(tables(server).all().empty());
}

TEST_F(ChessTables, ACutConnectionKeepsItsChairForAWhile)
{
    // Without a limit for each step, the long waits below cannot end the game through that clock.
    auto& table = seatAll({.bet = 1'000, .noLimitTimeStep = true});
    begin();
    server.console().run("drop Minh");
    wait(reconnectionGrace - 1s);
    lan.play(hostCannon);
    minh.connect();
    // A full grace period after the return shows that coming back has cancelled the earlier
    // deadline and not just postponed the end.
    wait(reconnectionGrace);
    EXPECT_TRUE(minh.play(guestHorse).succeeded());

    server.console().run("drop Minh");
    wait(reconnectionGrace);
    EXPECT_EQ(finishSeenBy(lan).reason, GAME_DATA.DISCONNECTED);
    EXPECT_EQ(table.status, GAME_STATUS.NEW);
}

TEST_F(ChessTables, OnlyAnInvitationGivesAwayAPassword)
{
    auto& table = *lan.host({.password = "0042"});
    const auto list =
        minh.ask(TYPE.GET_CHINESE_CHESS_TABLES, TableListRequest{GAME_DATA.NEW_TABLES_ONLY, GAME_DATA.ROOMFREE});
    // The list does carry some text in the password field, but not the password itself.
    EXPECT_NE(list.dataAs<TableList>().filteredTables->at(0).password.value(), "0042");
    EXPECT_TRUE(minh.ask(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, DetailsRequest{table.id}).failed());
    // "42" must not pass for "0042", as it would if passwords were compared as numbers.
    for (const Type way : {TYPE.USER_JOINS_CHINESE_CHESS_TABLE, TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST})
        EXPECT_EQ(minh.ask(way, JoinTable{table.id, "42"}).errorType(), ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE);

    minh.habits.acceptsInvitations = true;
    lan.invite("Minh");
    wait(1s);
    EXPECT_EQ(table.roleOf(minh.account()), Role::Guest);
}

TEST_F(ChessTables, AKickedGuestMayComeBackButAKickedViewerMayNot)
{
    auto& table = seatAll();
    // A viewer may not kick another viewer, but the guest may. Minh therefore has to do it before
    // he is kicked out of his own chair.
    EXPECT_TRUE(tuan.kickViewer("Hoa").failed());
    minh.kickViewer("Hoa");
    lan.kickGuest();

    EXPECT_EQ(only<ViewerKicked>(hoa, TYPE.KICK_VIEWER).kicker, "Minh");
    EXPECT_EQ(only<GuestKicked>(minh, TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE).guest, "Minh");
    EXPECT_EQ(hoa.join(table).errorType(), ERROR.PLAYERS_BANNED_YOU);
    EXPECT_TRUE(minh.sitAt(table).succeeded());
    begin();
    // Once the game runs, the guest cannot be removed.
    EXPECT_TRUE(lan.kickGuest().failed());
}

TEST_F(ChessTables, ATournamentTableWaitsForItsRoundAndBothPlayers)
{
    // Reads the clock at each call, so the second table gets times of its own: the round in 30 s,
    // the kick-off limit in 90 s. The return type is spelled out because the lambda would
    // otherwise return a copy of the table.
    const auto open = [&]() -> Table& {
        return openTournamentTable(server, lan.account(), minh.account(),
                                   {Id("m1"), server.now() + 30s, server.now() + 90s});
    };
    auto& table = open();
    // The seat comes from the tournament and not from the order of arrival: Minh enters first and
    // is still the guest.
    EXPECT_EQ(minh.join(table).dataAs<JoinAnswer>().role, Role::Guest);
    lan.join(table);
    EXPECT_EQ(only<TableDetails>(minh, TYPE.HOST_JOINS_TOURNAMENT_TABLE).waitingTimeForStartRound, 30s);
    EXPECT_TRUE(minh.ready().failed());
    wait(40s);
    lan.leave();
    // At 40 s the round is 10 s overdue, hence a negative wait, and 90 - 40 = 50 s remain until
    // the kick-off limit.
    const auto alone = only<TableDetails>(minh, TYPE.HOST_LEAVES_TOURNAMENT_TABLE);
    EXPECT_EQ(alone.isHostOnline, false);
    EXPECT_LT(alone.waitingTimeForStartRound.value(), 0s);
    EXPECT_EQ(alone.remainingTimeForKickOf, 50s);
    lan.join(table);
    begin();
    // Brings the clock to 40 + 60 = 100 s, past the limit of 90 s.
    wait(1min);
    EXPECT_TRUE(lan.resign().succeeded()) << "the kick-off time cancels no running game";
    EXPECT_TRUE(tables(server).all().empty());

    // This time Lan stays away, so the limit cancels the table.
    minh.join(open());
    wait(90s);
    EXPECT_EQ(minh.heard(TYPE.CANCEL_TOURNAMENT_TABLE).size(), 1U);
    EXPECT_TRUE(tables(server).all().empty());
}

TEST_F(ChessTables, SharesAFinishedGameAndAnUploadedPicture)
{
    Client client(server, "Newcomer");
    const auto& table = seatAll();
    // Copied before the start, so that the share requested after the game is compared with the id
    // of the game that was played.
    const Id game = table.gameId();
    begin();
    lan.resign();
    EXPECT_EQ(client.send({GROUP.COMMON, TYPE.SHARE_END_GAME, ShareEndGame{table.id}}).dataAs<SharedPicture>().gameId,
              game);

    // An upload needs a filename header. The picture is posted to one path and read back from
    // another, under that name.
    EXPECT_EQ(server.serve({"POST", "/sharing_images", "bytes"}).status, 400);
    EXPECT_EQ(server.serve({"POST", "/sharing_images", "bytes", {{"filename", "a.png"}}}).status, 200);
    EXPECT_EQ(server.serve({"GET", "/sharing/a.png"}).body, "bytes");
}

TEST_F(ChessTables, APopulatedLobbyHasOpenTablesAGameAndAGuestForWhoeverWaits)
{
    populateLobby(server);
    Client client(server, "Newcomer");
    wait(5s);
    for (const int room : {GAME_DATA.ROOMFREE, GAME_DATA.ROOMNORMAL, GAME_DATA.ROOMPROFESSIONAL, GAME_DATA.ROOMVIP}) {
        const auto list = client
                              .send({GROUP.CHINESE_CHESS, TYPE.GET_CHINESE_CHESS_TABLES,
                                     TableListRequest{GAME_DATA.HOT_TABLE_ONLY, room}})
                              .dataAs<TableList>();
        // The first table of the hot list in every room has a game running, and three more are
        // counted beside it.
        EXPECT_EQ(list.filteredTables->at(0).status, GAME_STATUS.PLAYING);
        EXPECT_EQ(list.othersFilteredAmount, 3);
    }

    // Viewers get time to read a result.
    auto& showGuest = house(server).player("Willow");
    showGuest.resign();
    wait(10s);
    EXPECT_FALSE(showGuest.table()->isPlaying());
    wait(10s);
    EXPECT_TRUE(showGuest.table()->isPlaying());

    client.send({GROUP.CHINESE_CHESS, TYPE.CREATE_CHINESE_CHESS_TABLE,
                 CreateTable{.time = 5min, .bet = 500, .roomType = GAME_DATA.ROOMFREE}});
    // One second short of the delay nobody has come. Three more reach two seconds past it, time
    // enough for a guest to sit down and be ready once.
    wait(houseGuestDelay - 1s);
    EXPECT_TRUE(client.take(TYPE.GUEST_JOINS_CHINESE_CHESS_TABLE).empty());
    wait(3s);
    EXPECT_EQ(client.take(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE).size(), 1U);
}

}  // namespace
}  // namespace local_server::chess
