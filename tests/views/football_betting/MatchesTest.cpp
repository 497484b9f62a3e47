#include "core/Constants.h"
#include "core/Global.h"
#include "support/ViewTest.h"
#include "views/football_betting/BetItem.h"
#include "views/football_betting/CreateBet.h"
#include "views/football_betting/GameItem.h"
#include "views/football_betting/MatchTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

using namespace views::football;
using Constants::MUI;
using protocol::FootballBet;
using protocol::FootballTournament;
using protocol::Id;
using testing::ElementsAre;

// The rig's clock stands at 1 March 2026, 09:30 UTC.
FootballGame game(const char* id, const char* kickOff, const char* tournament)
{
    return {._id = Id(id),
            .host = std::string("host ") + id,
            .guest = "guest",
            .kickOffTime = kickOff,
            .footballTournament = FootballTournament{Id(tournament), tournament, tournament, tournament}};
}

/// Each shown row as its group's name, and for a match the match; a "+" for an open group.
std::vector<std::string> shown(const MatchTable& table)
{
    std::vector<std::string> rows;
    for (const auto& row : table.renderRows()) {
        if (row.rowType == RowType::LOAD_MORE)
            rows.emplace_back("more");
        else if (row.rowType == RowType::GROUP_TITLE)
            rows.push_back(row.groupTitle + (row.isShow ? " +" : ""));
        else
            rows.push_back("  " + row.game->_id.text());
    }
    return rows;
}

class Matches : public ViewTest {};

TEST_F(Matches, GroupByDayInTheTabsOrderAndThenByTournamentClosed)
{
    const MatchTable upcoming(FOOTBALL_ACTIVE_TAB::COMMING, {
                                                                game("later", "2026-03-05T10:00:00.000Z", "cup"),
                                                                game("tomorrow", "2026-03-02T00:30:00.000Z", "league"),
                                                                game("today", "2026-03-01T23:59:00.000Z", "cup"),
                                                            });
    const auto& today = MUI.FOOTBALL_BETTING_TODAY;
    const auto& tomorrow = MUI.FOOTBALL_BETTING_TOMORROW;
    EXPECT_THAT(shown(upcoming), ElementsAre(today + " +", "  today", tomorrow + " +", "  tomorrow", "cup", "league"));

    const MatchTable finished(FOOTBALL_ACTIVE_TAB::ENDED, {
                                                              game("yesterday", "2026-02-28T20:00:00.000Z", "cup"),
                                                              game("today", "2026-03-01T01:00:00.000Z", "cup"),
                                                          });
    EXPECT_THAT(shown(finished), ElementsAre(today + " +", "  today", MUI.FOOTBALL_BETTING_YESTERDAY + " +",
                                             "  yesterday", "cup", "more"));
    EXPECT_THAT(shown(MatchTable(FOOTBALL_ACTIVE_TAB::ENDED, {})), ElementsAre("more"));
}

TEST_F(Matches, AGroupOpensAndClosesAndALaterPageKeepsWhatIsOpen)
{
    MatchTable table(FOOTBALL_ACTIVE_TAB::ENDED, {
                                                     game("a", "2026-02-20T10:00:00.000Z", "cup"),
                                                     game("b", "2026-02-10T10:00:00.000Z", "league"),
                                                 });
    EXPECT_TRUE(table.toggle(0));
    EXPECT_FALSE(table.toggle(1));
    EXPECT_THAT(shown(table), ElementsAre("cup +", "  a", "league", "more"));

    // Later pages are merged in the order they came; a match already listed, as when the list shifted between
    // pages, is not listed again.
    table.addMoreGames({
        game("b", "2026-02-10T10:00:00.000Z", "league"),
        game("c", "2026-02-01T10:00:00.000Z", "cup"),
        game("d", "2026-02-05T10:00:00.000Z", "final"),
        game("e", "2026-03-01T02:00:00.000Z", "cup"),
        game("c", "2026-02-01T10:00:00.000Z", "cup"),
    });
    EXPECT_TRUE(table.toggle(5));
    EXPECT_THAT(shown(table), ElementsAre(MUI.FOOTBALL_BETTING_TODAY, "cup +", "  a", "  c", "  e", "league +", "  b",
                                          "final", "more"));
    EXPECT_TRUE(table.toggle(5));
    EXPECT_THAT(shown(table),
                ElementsAre(MUI.FOOTBALL_BETTING_TODAY, "cup +", "  a", "  c", "  e", "league", "final", "more"));

    const auto copy = table;
    EXPECT_TRUE(table.toggle(1));
    EXPECT_THAT(shown(table), ElementsAre(MUI.FOOTBALL_BETTING_TODAY, "cup", "league", "final", "more"));
    EXPECT_EQ(shown(copy).size(), 8U);
}

TEST_F(Matches, StarsNamesAndStakes)
{
    for (const auto& [bets, stars] : {std::pair<std::int64_t, int>{0, 0},
                                      {1, 0},
                                      {2, 1},
                                      {3, 1},
                                      {6, 2},
                                      {10, 3},
                                      {14, 4},
                                      {18, 5},
                                      {21, 5},
                                      {-30, 5},
                                      {std::numeric_limits<std::int64_t>::min(), 5}})
        EXPECT_EQ(starCount(bets), stars) << bets;

    // The cut falls before a character that would not fit whole.
    EXPECT_EQ(cutName("Thép Xanh Đồng Tháp Mười", 14), "Thép Xanh Đ");
    EXPECT_EQ(cutName("Thép Xanh Đồng Tháp Mười", 16), "Thép Xanh Đồ");
    EXPECT_EQ(cutName("海岸锦标赛海岸锦标赛", 14), "海岸锦标");

    using Stakes = std::vector<protocol::Money>;
    constexpr protocol::Money K = 1'000;
    constexpr protocol::Money M = 1'000'000;
    const Stakes all{10 * K, 20 * K, 50 * K, 100 * K, 200 * K, 500 * K, M,
                     2 * M,  5 * M,  10 * M, 20 * M,  30 * M,  50 * M};
    const auto allAnd = [&](Stakes tail) {
        auto stakes = all;
        stakes.insert(stakes.end(), tail.begin(), tail.end());
        return stakes;
    };
    EXPECT_EQ(stakeList(M), (Stakes{20 * K, 50 * K, 100 * K, 200 * K, 500 * K, M, M}));
    EXPECT_EQ(stakeList(3 * M), (Stakes{50 * K, 100 * K, 200 * K, 500 * K, M, 2 * M, 3 * M}));
    EXPECT_EQ(stakeList(12'345), (Stakes{10 * K, 12'345}));
    EXPECT_EQ(stakeList(5 * K), allAnd({5 * K, 5 * K}));
    EXPECT_EQ(stakeList(0), allAnd({0}));
    EXPECT_EQ(stakeList(100 * M),
              (Stakes{100 * K, 200 * K, 500 * K, M, 2 * M, 5 * M, 10 * M, 20 * M, 30 * M, 50 * M, 100 * M, 100 * M}));
}

TEST_F(Matches, TheBetListsHeaderGivesATeamItsHalfAndCutsWhatDoesNotFitWithDots)
{
    const std::string longName = "Thép Xanh Đồng Tháp Mười Một Hai Ba";
    addBettingHeader(view(), {.host = longName, .guest = "Hà Nội"}, protocol::finalResultBet);
    std::vector<std::string> shown;
    std::ranges::copy_if(texts(), std::back_inserter(shown),
                         [](const std::string& text) { return text.starts_with("Thép"); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].ends_with("...")) << shown[0];
    EXPECT_TRUE(shows("Hà Nội"));
}

TEST_F(Matches, OpenBetsComeFirstAndTheUsersOwnFirstAmongThem)
{
    global().user.username = "lananh";
    const auto bet = [](const char* id, protocol::Money money, const char* maker, const char* taker = nullptr) {
        FootballBet made{._id = Id(id), .betHost = protocol::FootballBettor{maker}, .money = money};
        if (taker) {
            made.betGuest = protocol::FootballBettor{taker};
            made.betGuestId = base::Json(taker);
        }
        return made;
    };
    std::vector<FootballBet> bets{bet("5K", 5'000, "khoa"), bet("20K", 20'000, "lananh"),
                                  bet("50K", 50'000, "khoa", "minh"), bet("10K", 10'000, "khoa", "lananh")};
    sortBets(bets, "lananh");
    std::vector<std::string> order;
    for (const auto& each : bets)
        order.push_back(each._id.text());
    EXPECT_THAT(order, ElementsAre("20K", "5K", "10K", "50K"));
}

}  // namespace
