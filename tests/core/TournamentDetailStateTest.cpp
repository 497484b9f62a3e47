/*
 * Feeds a DetailState with server answers and checks both what it tells the page to do and what it
 * then holds. The take calls put in details, rounds, rankings and registration results; their
 * return values say what to redraw, ask for or join, and the getters show the selected tab, the
 * rounds and the standings. Each test starts from a fresh state, so the order of its calls is what
 * matters. Time is handed in as an argument, so no test has to wait.
 */
#include "core/TournamentDetailState.h"

#include <gtest/gtest.h>

namespace TournamentUtil {
namespace {

using protocol::Id;
using protocol::RoundDetail;
using protocol::RoundRanking;
using protocol::TournamentDetail;

using namespace std::chrono_literals;

// Text that cannot be parsed makes value() throw, so a broken literal ends the test at once.
// Fields that do not matter to a test are left out of it.
TournamentDetail detailOf(const char* json)
{
    return base::fromJson<TournamentDetail>(base::Json::parse(json).value());
}

// The matches are default ones, as only their number counts. It must not be negative: the cast
// would turn it into a huge size.
RoundDetail roundOf(int index, int pairings)
{
    RoundDetail round{.roundIndex = index};
    round.matches.resize(static_cast<std::size_t>(pairings));
    return round;
}

const Id cup{base::Json("cup")};

TEST(TournamentDetailState, AWaitingOneShowsItsInformationPollsAndJoinsTheChatOnce)
{
    DetailState state(cup, "me");
    const auto first = state.takeDetail(detailOf(R"({"_id":"cup","status":0,"conversationId":"c","registers":[]})"));
    EXPECT_TRUE(first.taken);
    EXPECT_EQ(first.joinChat, "c");
    EXPECT_TRUE(first.poll);
    EXPECT_TRUE(first.rebuildParticipants);
    EXPECT_TRUE(first.rebuildRanking);
    EXPECT_EQ(state.selectedTab(), DetailTab::INFO);
    EXPECT_TRUE(state.showsTopPanel());

    // The missing registers count as the same empty list as before, so nothing is rebuilt, and the
    // chat already joined is not joined again.
    const auto second = state.takeDetail(detailOf(R"({"_id":"cup","status":0,"conversationId":"c"})"));
    EXPECT_EQ(second.joinChat, std::nullopt);
    EXPECT_FALSE(second.rebuildParticipants);
    EXPECT_FALSE(second.rebuildRanking);

    // The change from status 0 to 1 ends the polling, moves the page to the round tab and asks for
    // the current round.
    const auto started = state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":1})"));
    EXPECT_FALSE(started.poll);
    EXPECT_EQ(started.askRound, 1);
    EXPECT_EQ(state.selectedTab(), DetailTab::ROUND);
    EXPECT_EQ(state.selectedRound(), 1);
}

TEST(TournamentDetailState, ADetailOfAnotherTournamentIsDropped)
{
    DetailState state(cup, "me");
    EXPECT_FALSE(state.takeDetail(detailOf(R"({"_id":"other","status":0,"conversationId":"c"})")).taken);
    EXPECT_EQ(state.detail(), nullptr);
    EXPECT_EQ(state.tournamentId(), cup);  // a reconnection before any answer still asks for the shown one
    // The dropped detail has used nothing up: the first matching one still brings the chat to
    // join.
    EXPECT_TRUE(state.takeDetail(detailOf(R"({"_id":"cup","status":0,"conversationId":"c"})")).joinChat);
}

TEST(TournamentDetailState, ANewRoundSelectsTheCurrentOneAndTheRoundTab)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":1,"listRounds":[{}]})"));
    // The tab chosen by hand holds only until the current round moves, here from 1 to 2.
    state.selectTab(DetailTab::INFO);
    state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":2,"listRounds":[{},{}]})"));
    EXPECT_EQ(state.selectedTab(), DetailTab::ROUND);
    EXPECT_EQ(state.selectedRound(), 2);
}

TEST(TournamentDetailState, AFinishedOneShowsItsLastRoundWhoseAnswerIsKept)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":5,"totalRound":5})"));
    // Round 2 is picked by hand, so the 5 found below shows that the end of the tournament selects
    // the last round itself.
    state.selectRound(2);
    const auto finished = state.takeDetail(detailOf(
        R"({"_id":"cup","status":2,"currentRoundIndex":5,"totalRound":5,"latestRanks":[{"username":"a","score":4}]})"));
    EXPECT_EQ(finished.askRound, 5);
    EXPECT_EQ(state.selectedTab(), DetailTab::INFO);
    EXPECT_EQ(state.selectedRound(), 5);
    // The latestRanks of the finished detail are filed under round 5, so they can be read without
    // a ranking answer.
    ASSERT_NE(state.ranks(5), nullptr);
    EXPECT_EQ(state.ranks(5)->front().username, "a");

    // The information tab is shown, yet the answer is kept for the round tab.
    EXPECT_EQ(state.takeRound(roundOf(5, 4)), RoundRedraw::NONE);
    ASSERT_NE(state.matches(5), nullptr);
    EXPECT_EQ(state.matches(5)->size(), 4u);
}

TEST(TournamentDetailState, TheSameRoundAgainIsRefreshedInPlaceUntilItsPairingsChange)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":2,"totalRound":5})"));
    // The first answer draws everything, the second has the same 3 pairings and needs just a
    // refresh, and the third has 4 and is drawn anew. Round 1 is not the selected one, so nothing
    // is redrawn, but its matches are kept.
    EXPECT_EQ(state.takeRound(roundOf(2, 3)), RoundRedraw::FULL);
    EXPECT_EQ(state.takeRound(roundOf(2, 3)), RoundRedraw::LIGHT);
    EXPECT_EQ(state.takeRound(roundOf(2, 4)), RoundRedraw::FULL);
    EXPECT_EQ(state.takeRound(roundOf(1, 4)), RoundRedraw::NONE);
    EXPECT_EQ(state.matches(1)->size(), 4u);
}

TEST(TournamentDetailState, ARoundWhoseStatusChangesIsRebuiltWithItsPairingsAlike)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(
        R"({"_id":"cup","status":1,"currentRoundIndex":2,"totalRound":5,"listRounds":[{"status":2},{"status":0}]})"));
    // The number of pairings stays 3 throughout, so after the first answer a full redraw can come
    // only from the status, which goes from 0 to 1 to 2.
    auto round = roundOf(2, 3);
    round.tournamentRound = protocol::TournamentRound{.status = 0};
    EXPECT_EQ(state.takeRound(round), RoundRedraw::FULL);
    EXPECT_EQ(state.takeRound(round), RoundRedraw::LIGHT);
    EXPECT_EQ(state.standingsRound(), 1);  // round 2 waits
    round.tournamentRound->status = 1;
    EXPECT_EQ(state.takeRound(round), RoundRedraw::FULL);
    // The answer's status replaces the one from the detail, which listed round 2 with status 0.
    // That is why the standings move on to round 2 without a new detail.
    round.tournamentRound->status = 2;
    EXPECT_EQ(state.takeRound(round), RoundRedraw::FULL);
    EXPECT_EQ(state.standingsRound(), 2);  // played now
}

TEST(TournamentDetailState, ARoundWithoutARecordIsAbsentNotWaiting)
{
    DetailState state(cup, "me");
    // The list has a record for round 1 alone. The answer for round 4 adds its own without
    // inventing any for rounds 2 and 3, which must stay null. Rounds are counted from 1, so 0 is
    // null as well.
    state.takeDetail(
        detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":4,"totalRound":5,"listRounds":[{"status":2}]})"));
    auto later = roundOf(4, 2);
    later.tournamentRound = protocol::TournamentRound{.status = 1};
    state.takeRound(later);
    EXPECT_NE(state.round(4), nullptr);
    for (const int missing : {0, 2, 3, 5})
        EXPECT_EQ(state.round(missing), nullptr) << missing;
    state.selectRound(3);
    EXPECT_EQ(state.standingsRound(), 3);  // not the one before, as for a round that waits
}

TEST(TournamentDetailState, TheRankingPaneTakesOnlyItsOwnRoundWithRows)
{
    DetailState state(cup, "me");
    const RoundRanking early{.roundIndex = 2, .ranks = {protocol::Standing{.username = "a"}}};
    EXPECT_FALSE(state.takeRanking(early));  // before any detail: only cached
    EXPECT_NE(state.ranks(2), nullptr);
    state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":2})"));
    // The same ranking that was refused before is accepted now, because the detail has made round
    // 2 the one shown.
    EXPECT_TRUE(state.takeRanking(early));
    EXPECT_FALSE(state.takeRanking({.roundIndex = 1, .ranks = {protocol::Standing{.username = "b"}}}));
    // An answer without rows is refused and does not wipe the cached ones, as the next check
    // shows.
    EXPECT_FALSE(state.takeRanking({.roundIndex = 2}));
    EXPECT_EQ(state.ranks(2)->front().username, "a");
}

// A failed request changes nothing in either direction, and a successful one sets the flag at
// once. A detail overrules both: the last list names somebody else, so the flag set by the
// registration just before it falls again.
TEST(TournamentDetailState, RegisteredFollowsEachDetailAndEachSuccessButNoFailure)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":0,"registers":[{"username":"me"}]})"));
    EXPECT_TRUE(state.registered());
    state.takeCancellation(false);
    EXPECT_TRUE(state.registered());
    state.takeCancellation(true);
    EXPECT_FALSE(state.registered());
    state.takeRegistration(false);
    EXPECT_FALSE(state.registered());
    state.takeRegistration(true);
    EXPECT_TRUE(state.registered());
    state.takeDetail(detailOf(R"({"_id":"cup","status":0,"registers":[{"username":"you"}]})"));
    EXPECT_FALSE(state.registered());  // withdrawn elsewhere
}

TEST(TournamentDetailState, TheCapacityIsTheNextTwoPlacesWithinTheBounds)
{
    // Below the minimum the minimum is shown, so 7 registrants give 8, not 9. From the minimum on
    // it is two more than have registered, 8 giving 10 and 9 giving 11, cut off at the maximum: 15
    // would give 17 and shows 16.
    const std::pair<int, int> cases[] = {{0, 8}, {7, 8}, {8, 10}, {9, 11}, {14, 16}, {15, 16}, {16, 16}};
    for (const auto& [registrants, shown] : cases) {
        DetailState state(cup, "me");
        auto detail = detailOf(R"({"_id":"cup","minRegister":8,"maxRegister":16})");
        detail.registers.resize(static_cast<std::size_t>(registrants));
        state.takeDetail(detail);
        EXPECT_EQ(state.capacity(), shown) << registrants;
    }
    DetailState broken(cup, "me");  // no room below the least int
    broken.takeDetail(detailOf(R"({"_id":"cup","minRegister":0,"maxRegister":-2147483648})"));
    // Here the bounds are crossed, with the minimum above the maximum, and the maximum wins.
    EXPECT_EQ(broken.capacity(), -2147483648);
}

TEST(TournamentDetailState, BackWithAPaneOpenOnlyRecentres)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":0,"conversationId":"c"})"));
    // The argument says whether a pane is open. If so, going back costs one step that keeps the
    // page and the chat; the next one leaves both and opens the lobby.
    const auto open = state.back(true);
    EXPECT_TRUE(open.recentre);
    EXPECT_FALSE(open.leavePage);
    EXPECT_EQ(open.leaveChat, std::nullopt);
    const auto closed = state.back(false);
    EXPECT_TRUE(closed.leavePage);
    EXPECT_EQ(closed.leaveChat, "c");
    EXPECT_TRUE(closed.openLobby);
}

// Round 2 of 3 began at 10:00:00 with a kick-off window of 300 s and ends at 10:30:00. A leading "!" on the server's
// time makes round 2 the last.
TournamentDetail runningAt(std::string serverTime, const std::string& matches = "[]")
{
    // The server's time must not be empty, since front() needs a first character. The mark is
    // removed before the time goes into the JSON, and the total then equals the current round, 2.
    const bool last = serverTime.front() == '!';
    if (last)
        serverTime.erase(0, 1);
    // The matches are inserted as they are, so they must be the text of a JSON array.
    const std::string json = R"({"_id":"cup","status":1,"currentRoundIndex":2,"totalRound":)" +
                             std::string(last ? "2" : "3") +
                             R"(,"roundWaitingTime":300,"registers":[{"username":"me"}],"currentMatches":)" + matches +
                             R"(,"listRounds":[{"status":2},{"status":1,"beginningTime":"2026-03-01T10:00:00.000Z",)"
                             R"("plannedEndTime":"2026-03-01T10:30:00.000Z","currentTimeFromServer":")" +
                             serverTime + R"("}]})";
    return detailOf(json.c_str());
}

TEST(TournamentDetailState, TheCountdownRunsFromTheServersClockLessTheTimeSinceItsRecord)
{
    struct Case {
        const char* serverTime;  // a leading "!" makes round 2 the last
        Moment later;
        TimerCase kind;
        std::chrono::seconds left;
    };
    // At 10:02:00 the round is 120 s old, which leaves 180 s of the 300 s window. After 190 s more
    // it is 310 s old, so the window is over and the 1800 s of the round leave 1490 s. At 10:06:00
    // it is 360 s old, leaving 1440 s. At 10:40:00 the end has passed and the time stays at 0.
    const Case cases[] = {
        {"2026-03-01T10:02:00.000Z", {}, TimerCase::KICK_OFF, 180s},
        {"2026-03-01T10:02:00.000Z", 30s, TimerCase::KICK_OFF, 150s},  // drawn again later: not wound back
        {"2026-03-01T10:02:00.000Z", 190s, TimerCase::NEXT_ROUND, 1490s},
        {"2026-03-01T10:06:00.000Z", {}, TimerCase::NEXT_ROUND, 1440s},
        {"!2026-03-01T10:06:00.000Z", {}, TimerCase::FINISH, 1440s},
        {"2026-03-01T10:40:00.000Z", {}, TimerCase::NEXT_ROUND, 0s},
    };
    for (const auto& [serverTime, later, kind, left] : cases) {
        DetailState state(cup, "me");
        // The detail is taken at 1000 s on the local clock and the panel drawn at 1000 s plus the
        // delay. Only this difference counts, so the local clock need not agree with the server's.
        state.takeDetail(runningAt(serverTime), 1000s);
        const auto panel = state.timerPanel(1000s + later);
        EXPECT_EQ(panel.kind, kind) << serverTime << " +" << later.count();
        EXPECT_EQ(panel.left, left) << serverTime << " +" << later.count();
    }

    DetailState waiting(cup, "me");
    // Taken at 5 s and drawn at 65 s, the wait has shrunk by 60 s, from 600 s to 540 s.
    waiting.takeDetail(detailOf(R"({"_id":"cup","status":0,"totalWaitingTimeInSeconds":600})"), 5s);
    EXPECT_EQ(waiting.timerPanel(65s).kind, TimerCase::WAITING_FOR_START);
    EXPECT_EQ(waiting.timerPanel(65s).left, 540s);
    // The figure 9.3e18 lies just above the largest signed 64-bit integer, about 9.22e18, so it
    // has to be limited before it is turned into whole units of time.
    for (const char* figure : {"1e300", "9.3e18", "-1e300"}) {  // broken figures: no overflow, no negative time
        DetailState endless(cup, "me");
        endless.takeDetail(
            detailOf((std::string(R"({"_id":"cup","status":0,"totalWaitingTimeInSeconds":)") + figure + "}").c_str()),
            5s);
        const auto left = endless.timerPanel(65s).left;
        EXPECT_GE(left, 0s) << figure;
        EXPECT_LE(left, std::chrono::years{10}) << figure;
    }

    DetailState unknown(cup, "me");  // no record of the current round: the background alone
    unknown.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":2})"));
    EXPECT_EQ(unknown.timerPanel({}).kind, TimerCase::NONE);
}

TEST(TournamentDetailState, TheOwnGameLineNamesAByeAGamePlayedOrTheGameToEnter)
{
    // The id is made of both names, so "youme" points to one certain pairing. Without a second
    // name the secondPlayer field is left out, as for a player who has no opponent.
    const auto pairing = [](std::string first, std::string second, int status) {
        return R"({"_id":")" + first + second + R"(","firstPlayerUsername":")" + first +
               R"(","secondPlayerUsername":")" + second + "\"," +
               (second.empty() ? "" : R"("secondPlayer":{"username":"x"},)") + R"("status":)" + std::to_string(status) +
               "}";
    };
    // The first two cases share status 3, so it is the missing opponent that makes a bye. In the
    // third the own game is second in the list and "me" its second player, so neither place may
    // matter. With no pairings at all, a registered player is still offered the way in.
    const std::pair<std::string, OwnGame> cases[] = {
        {"[" + pairing("me", "", 3) + "]", OwnGame::BYE},
        {"[" + pairing("me", "you", 3) + "]", OwnGame::DONE},
        {"[" + pairing("a", "b", 2) + "," + pairing("you", "me", 1) + "]", OwnGame::ENTER},
        {"[]", OwnGame::ENTER},
    };
    for (const auto& [matches, own] : cases) {
        DetailState state(cup, "me");
        state.takeDetail(runningAt("2026-03-01T10:02:00.000Z", matches));
        const auto panel = state.timerPanel({});
        EXPECT_EQ(panel.own, own) << matches;
        // The case without pairings has no game to look at, so it is left out here.
        if (own == OwnGame::ENTER && matches != "[]") {
            ASSERT_NE(panel.game, nullptr);
            EXPECT_EQ(panel.game->id.text(), "youme");
        }
    }
    // This user is not among the registers of the detail, so no line about an own game is shown.
    DetailState stranger(cup, "someone");
    stranger.takeDetail(runningAt("2026-03-01T10:02:00.000Z"));
    EXPECT_EQ(stranger.timerPanel({}).own, OwnGame::NONE);
}

TEST(TournamentDetailState, TheStandingsAreOfTheLastPlayedRoundAndTheSecondPlayerHosts)
{
    DetailState state(cup, "me");
    // Round 3 is the current and selected one but has status 0, so the standings are those of
    // round 2.
    state.takeDetail(detailOf(
        R"({"_id":"cup","status":1,"currentRoundIndex":3,"totalRound":5,"listRounds":[{"status":2},{"status":2},{"status":0}]})"));
    EXPECT_EQ(state.standingsRound(), 2);
    EXPECT_FALSE(state.resultRows());
    // The ranking is refused for the pane, which shows round 2, but it is cached all the same.
    // That is why resultRows answers with round 3 further down, although the ranking accepted last
    // was for round 2.
    EXPECT_FALSE(state.takeRanking({.roundIndex = 3, .ranks = {protocol::Standing{.username = "b"}}}));  // not its own
    EXPECT_TRUE(state.takeRanking({.roundIndex = 2, .ranks = {protocol::Standing{.username = "a"}}}));
    ASSERT_TRUE(state.resultRows());
    EXPECT_EQ(state.resultRows()->round, 3);  // the selected round's own, once cached
    state.selectRound(1);
    EXPECT_EQ(state.standingsRound(), 1);

    // The role depends on the place in the pairing: second is the host, first the guest. After the
    // swap "me" stands first, so replacing that name leaves the user in neither place, as a
    // viewer.
    protocol::TournamentMatch match{.firstPlayerUsername = "you", .secondPlayerUsername = "me"};
    EXPECT_EQ(state.roleAt(match), protocol::Role::Host);
    std::swap(match.firstPlayerUsername, match.secondPlayerUsername);
    EXPECT_EQ(state.roleAt(match), protocol::Role::Guest);
    match.firstPlayerUsername = "them";
    EXPECT_EQ(state.roleAt(match), protocol::Role::Viewer);
}

}  // namespace
}  // namespace TournamentUtil
