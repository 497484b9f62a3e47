/*
 * Checks the rules for stakes, levels, VIP features, unread conversations and localized names. The
 * rules take their facts from global(), so most tests first set the user, the room type or the
 * chess settings there and then ask a question. The expected numbers show the rounding, the limits
 * and the fallbacks that callers can count on.
 */
#include "core/util/GameRules.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "core/util/Assets.h"
#include "support/ViewTest.h"

namespace Util {
namespace {

using Constants::GAME_DATA;
using core::Language;

class GameRules : public ViewTest {
protected:
    // Hands out a reference into the global cookies, so a change made through it is what the rule
    // functions read.
    static protocol::GameSettings& chess() { return global().cookies.gameSettings[Constants::GAME_ID::CHINESE_CHESS]; }
};

// Of three tables the two largest stakes come back, the larger first, and among equal stakes the
// later table wins: three times 100 gives "cb". A list of two keeps its own order, as "ab" shows
// although b has the larger stake.
TEST(BiggestTables, AreTwoDifferentTablesWithTheLargestStakes)
{
    struct Table {
        char name;
        int bet;
    };
    const std::pair<std::vector<Table>, const char*> cases[] = {
        {{}, ""},
        {{{'a', 100}, {'b', 200}}, "ab"},
        {{{'a', 100}, {'b', 300}, {'c', 200}}, "bc"},
        {{{'a', 300}, {'b', 100}, {'c', 200}}, "ac"},
        {{{'a', 200}, {'b', 100}, {'c', 300}}, "ca"},
        {{{'a', 100}, {'b', 100}, {'c', 100}}, "cb"},
    };
    for (const auto& [tables, expected] : cases) {
        std::string picked;
        for (const Table& table : pickUp2BiggestBettingAmountTables(tables))
            picked += table.name;
        EXPECT_EQ(picked, expected);
    }
}

// Level 6 counts as 4, so a host of level 3 is one lower and passes, while level 2 is too low. An
// unknown level passes.
TEST_F(GameRules, AHostMayBeOneLevelLowerCountingNoHigherThanFour)
{
    EXPECT_TRUE(approriateLevel(6, 3));
    EXPECT_FALSE(approriateLevel(6, 2));
    EXPECT_TRUE(approriateLevel(2, 5));
    EXPECT_TRUE(approriateLevel(6, std::nullopt));
}

// Before a room is set, no stake counts. The free room uses beginerBet, where 100 is just
// affordable with 100; the normal room uses amatuerBet, where 101 is too much and the stake of 0
// does not help.
TEST_F(GameRules, OnlyAStakeAboveZeroInTheCurrentRoomCountsAsAffordable)
{
    chess().beginerBet = {0, 100, 200};
    chess().amatuerBet = {0, 101};
    global().user.money = 100;
    EXPECT_FALSE(enoughMoneyForNonZeroBet());
    global().roomType = GAME_DATA.ROOMFREE;
    EXPECT_TRUE(enoughMoneyForNonZeroBet());
    global().roomType = GAME_DATA.ROOMNORMAL;
    EXPECT_FALSE(enoughMoneyForNonZeroBet());
}

// 500 at 0.8 pays 400, less a fee of 1 percent: 396. The stake of 1000 has no entry, and its 891
// corresponds to a ratio of 0.9: 900 less 9.
TEST_F(GameRules, ASideBetPaysTheRatioOfItsStakeLessTheFee)
{
    chess().takeRatios = {{500, 0.8}};
    EXPECT_EQ(bonusBettingForUserWin(500, 1), 396);
    EXPECT_EQ(bonusBettingForUserWin(1000, 1), 891);
}

// Grades don't inherit: VIP2 lacks what is listed for VIP1 alone. A VIP2 user without a feature
// list has no such feature, and a regular user has none even when both lists are filled.
TEST_F(GameRules, EachVipGradeHasItsOwnFeatures)
{
    core::User& user = global().user;
    user.type = GAME_DATA.VIP2;
    EXPECT_FALSE(isActiveFeature(GAME_DATA.KICK_VIEWER));

    user.vipAccount = {.features = {.vip1 = {GAME_DATA.KICK_QUEST}, .vip2 = {GAME_DATA.KICK_VIEWER}}};
    EXPECT_TRUE(isActiveFeature(GAME_DATA.KICK_VIEWER));
    EXPECT_FALSE(isActiveFeature(GAME_DATA.KICK_QUEST));
    user.type = GAME_DATA.VIP1;
    EXPECT_TRUE(isActiveFeature(GAME_DATA.KICK_QUEST));
    user.type = GAME_DATA.REGULAR;
    EXPECT_FALSE(isActiveFeature(GAME_DATA.KICK_QUEST) || isActiveFeature(GAME_DATA.KICK_VIEWER));
}

// Just the first conversation counts, as lan has seen 4 of 5. In the second she is level and only
// minh is behind; in the third she has no entry at all, which doesn't count as new.
TEST_F(GameRules, AConversationIsNewOnlyWhenTheUsersOwnCountIsBehind)
{
    global().user.username = "lan";
    EXPECT_EQ(countTotalNewMessage({{.count = 5, .seens = {{"minh", 5}, {"lan", 4}}},
                                    {.count = 5, .seens = {{"minh", 0}, {"lan", 5}}},
                                    {.count = 5, .seens = {{"minh", 0}}}}),
              1);
}

// In English a missing English name falls back to the Vietnamese one; in Chinese a missing Chinese
// name falls back to the English one. Levels 0 and 11 are out of range and have an empty title.
TEST_F(GameRules, NamesFollowTheLanguageAndFallBack)
{
    EXPECT_EQ(getFootballTournamentName("vn", {}, "cn"), "vn");
    setLanguage(Language::Chinese);
    EXPECT_EQ(getFootballTournamentName("vn", "en", "cn"), "cn");
    EXPECT_EQ(getFootballTournamentName("vn", "en", {}), "en");
    EXPECT_EQ(getLevelTitle(10), "外星球播放器");
    EXPECT_EQ(getLevelTitle(0) + getLevelTitle(11), "");
}

}  // namespace
}  // namespace Util
