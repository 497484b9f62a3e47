/*
 * Drives the dialog that sets the terms of a new table, by tapping the texts it shows and
 * comparing the terms it reports. The fixture fills the global settings, room type and money,
 * open() puts a dialog on a blank screen, and create() presses its button and takes the report.
 * Some choices outlive a dialog, so a second open() in the same test sees what the first one left.
 * The filter for stakes is checked on its own, without a screen.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Random.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/chinese_chess/lobby/CreateChineseChessDialog.h"
#include "views/lobby/FormParts.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Constants;
using protocol::Money;
using protocol::chess::CreateTable;

class CreateTableDialog : public ViewTest {
protected:
    CreateTableDialog() : ViewTest({.language = core::Language::English})
    {
        // Only the stake 1'000 has a ratio here, so that 500 can show what a stake without one
        // gets.
        settings() = {.time = {300s, 90s}, .takeRatios = {{1'000, 0.07}}, .beginerBet = {0, 500, 1'000}};
        global().roomType = GAME_DATA.ROOMFREE;
        global().user.money = 0;
    }

    static protocol::GameSettings& settings() { return global().cookies.gameSettings[GAME_ID::CHINESE_CHESS]; }
    static std::string games(int count) { return std::to_string(count) + " " + MUI.NEWGAME_ROUND_NAME_LABEL; }

    void open() { reports.emplace(blankScreen().add<views::chess::CreateChineseChessDialog>(settings()).dialogEvent); }

    void choose(const std::string& shown, const std::string& wanted)
    {
        tapText(shown);
        tapText(wanted);
    }

    CreateTable create()
    {
        tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
        return reports->take().at(0).value();
    }

    std::optional<Reports<std::optional<CreateTable>>> reports;
};

TEST(StakesToOffer, LeavesOutTriflesUnlessTheUserCanPayNothingElse)
{
    const std::vector<Money> all{0, 5'000, 100'000, 500'000};
    // At 400'000 the stake 5'000 is still offered, and one unit more drops it. With 1'000 no stake
    // but 0 can be paid, so 0 stays.
    const std::pair<Money, std::vector<Money>> cases[] = {
        {0, all},
        {1'000, all},
        {400'000, {5'000, 100'000, 500'000}},
        {400'001, {100'000, 500'000}},
        {16'000'000, {100'000, 500'000}},
    };
    for (const auto& [money, offered] : cases)
        EXPECT_EQ(views::stakesToOffer(all, money), offered) << money;
}

TEST_F(CreateTableDialog, ReportsEveryChoiceAndOffersStakeTimeAndModeAgain)
{
    open();
    choose("0", "1K");
    EXPECT_TRUE(shows(MUI.WINNING_MONEY_NET_AMOUNT + " 7%"));
    choose("5 min", "1.5 min");
    choose(games(1), games(5));
    expectText(MUI.WARNING_MULTISET_GAME_LABEL);
    tapText(MUI.NORMAL_CHESS_LABEL_FOR_BTN);
    tapText(MUI.LIMIT_TIME_STEP_YES);
    EXPECT_EQ(base::toJson(create()), base::toJson(CreateTable{90s, 1'000, false, 5, true}));

    open();
    choose("1K", "500");
    EXPECT_TRUE(shows(MUI.WINNING_MONEY_NET_AMOUNT + " 10%"));  // a stake without a ratio of its own
    tapText(MUI.CANCEL_BUTTON_LABEL);
    open();
    // The cancelled choice of 500 leaves no trace: stake, time and mode come from the table
    // created before, while the number of games is back at 1.
    EXPECT_EQ(base::toJson(create()), base::toJson(CreateTable{90s, 1'000, false, 1, false}));
}

TEST_F(CreateTableDialog, RememberedPositionsBeyondTheListsGiveTheFirstEntries)
{
    global().chineseChessCache = {.timeIndex = 3, .moneyIndex = 4};
    open();
    const CreateTable terms = create();
    EXPECT_EQ(terms.time, 300s);
    EXPECT_EQ(terms.bet, 0);

    settings() = {};
    open();
    EXPECT_EQ(create().bet, std::nullopt);
}

TEST_F(CreateTableDialog, AnAbsurdLimitOfGamesStillGivesAChoice)
{
    // Counting one past the largest int would overflow, and -1 would leave an empty list.
    for (const int most : {std::numeric_limits<int>::max(), -1}) {
        settings().maxSetNumber = most;
        open();
        EXPECT_TRUE(shows(games(1))) << most;
    }
}

TEST_F(CreateTableDialog, AFreeTablePlaysOneGame)
{
    open();
    choose("0", "500");
    choose(games(1), games(3));
    // Going back to stake 0 must also undo the three games chosen before.
    choose("500", "0");
    tapText(games(1));

    EXPECT_FALSE(shows(games(2)));
    EXPECT_EQ(create().setNumber, 1);
}

TEST_F(CreateTableDialog, WhileAListIsOpenAButtonOnlyClosesIt)
{
    open();
    tapText("5 min");
    tapText("0");
    EXPECT_FALSE(shows("1.5 min")) << "the box above opens in its place";
    EXPECT_TRUE(shows("1K"));

    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    EXPECT_TRUE(reports->empty());
    EXPECT_FALSE(shows("1K"));
}

TEST_F(CreateTableDialog, APasswordHasFourDigitsAndOwesNothingToTheSharedSeed)
{
    open();
    std::set<std::string> passwords;
    // Each round makes the sum about zero, so the shared generator starts over from nearly the
    // same seed and a password drawn from it would tend to repeat. Tapping the shown password
    // takes it away again, ready for the next draw.
    for (int draw = 0; draw < 4; ++draw) {
        // The seed is the sum of these two.
        global().user.usernameHashCode = static_cast<int>(-engine::now().count());
        Util::initializeRandomSeed();
        tapText(MUI.CREATE_PASSWORD_LABEL);
        const std::string password = create().password.value();
        EXPECT_THAT(password, testing::MatchesRegex("[0-9]{4}"));
        passwords.insert(password);
        tapText(password);
    }
    EXPECT_GT(passwords.size(), 1U);
    EXPECT_EQ(create().password, std::nullopt);
}

}  // namespace
