#include "RoomJourney.h"
#include "protocol/chess/BoardReports.h"
#include "protocol/chess/Match.h"
#include "protocol/chess/Table.h"

namespace {

using namespace protocol::chess;
using RoomClocksFromTheServer = RoomJourney;

/// The most that a turn clock runs on after the time it was given: one of the sixteen steps of its pie.
constexpr auto pieStep = defaultTimeForOneStep / 16 + 1s;

/// A time report of the current version. The user hosts, and has the move unless `inTurn` says otherwise.
TimeSync report(const local_server::chess::Table& table, std::chrono::seconds host, std::chrono::seconds guest,
                std::chrono::seconds forStep, const std::string& inTurn = "lananh")
{
    return {.version = table.version,
            .hostRemainingTime = host,
            .guestRemainingTime = guest,
            .playerInTurn = inTurn,
            .remainingTimeForStep = forStep};
}

/// Stops the server's time reports for the rest of the game, so that only what a test tells the room sets its clocks.
void silenceTimeReports(local_server::chess::Table& table)
{
    table.job.renew();
}

TEST_F(RoomClocksFromTheServer, AHostRebuiltBeforeTheStartNeitherMovesNorRunsAClock)
{
    host({.time = 1min});
    rival().sitAt(table());
    rival().ready();
    settle();
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(table().details()), TAG::FORCE);
    settle();
    move({{8, 2}, {8, 5}});
    wait(4min);
    EXPECT_TRUE(sent(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE).empty());
    EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());
}

TEST_F(RoomClocksFromTheServer, TheUserLosesOnTimeWhenTheServerLastSaidHisTimeWouldRunOut)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a rebuild in the middle of a move",
         [this] {
             auto details = table().details();
             details.remainingTimeForStep = 20s;
             answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details), TAG::FORCE);
         }},
        {"a report of the move's time",
         [this] {
             push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES,
                  report(table(), 9min, 9min, 20s));
         }},
        {"a report of the game's time",
         [this] {
             push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES,
                  report(table(), 20s, 9min, 3min));
         }},
    };
    playAsHost();
    for (const auto& [name, tell] : cases) {
        SCOPED_TRACE(name);
        silenceTimeReports(table());
        link().clearLog();
        tell();
        wait(19s);
        EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());
        wait(pieStep);
        ASSERT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
        EXPECT_EQ(lastSent(TYPE.FINISHES_CHINESE_CHESS_TABLE).dataAs<FinishRequest>().reason, GAME_DATA.TIME_UP);

        // The server's clock has not run out, so it refuses the report and the game goes on till the user resigns.
        resign();
        tapFinishLayer();
        rival().ready();
        tapText("Start (");
        settle();
    }
}

TEST_F(RoomClocksFromTheServer, AGuestsGameClockIsTheGuestsTime)
{
    playAsGuest();
    rivalMoves({{8, 2}, {8, 5}});
    silenceTimeReports(table());
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, report(table(), 9min, 20s, 3min, me));
    wait(21s);
    EXPECT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
}

TEST_F(RoomClocksFromTheServer, ALostTimeUpIsReportedAgainAfterDetailsThatShowTheMovesClockAtZero)
{
    const auto finishes = TYPE.FINISHES_CHINESE_CHESS_TABLE;
    playAsHost();
    silenceTimeReports(table());
    link().loseSent(finishes);
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, report(table(), 9min, 9min, 20s));
    wait(20s + pieStep);
    ASSERT_EQ(sent(finishes).size(), 1U);

    auto details = table().details();
    details.remainingTimeForStep = 0s;
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details), TAG::FORCE);
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, report(table(), 9min, 9min, 0s));
    settle();
    ASSERT_EQ(sent(finishes).size(), 2U);
    EXPECT_EQ(lastSent(finishes).dataAs<FinishRequest>().reason, GAME_DATA.TIME_UP);
}

/// The opponent's turn clock shows the time he has for his move, which the server gives or his game's time cuts.
TEST_F(RoomClocksFromTheServer, TheOpponentsTurnClockShowsWhatIsLeftOfHisMove)
{
    const auto onePieStepLeft = "timer/timer_1.png";
    const auto isOnTop = [&] {
        return showsPicture(onePieStepLeft) && boxOfPicture(onePieStepLeft).y < boxOfText(me).y - 100;
    };
    playAsHost();
    silenceTimeReports(table());
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, report(table(), 9min, 20s, 3min));
    move({{8, 2}, {8, 5}});
    EXPECT_TRUE(isOnTop()) << "cut by his game's time";

    rivalMoves({{4, 1}, {5, 1}});
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, report(table(), 9min, 9min, 3min));
    move({{8, 5}, {4, 5}});
    EXPECT_FALSE(showsPicture(onePieStepLeft));
    push(GROUP.CHINESE_CHESS, TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES,
         report(table(), 9min, 9min, 20s, "Rival"));
    EXPECT_TRUE(isOnTop()) << "as the server gives it";
}

}  // namespace
