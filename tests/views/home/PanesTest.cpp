#include "core/Global.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/home/Preference.h"
#include "views/home/TopPlayer.h"

namespace views {
namespace {

using Util::MenuGroup;
using Util::MenuRow;

class Panes : public ViewTest {
protected:
    Panes() : ViewTest({.screenSize = {320, 480}}) {}

    Preference& hostMenu()
    {
        const auto menu = Util::getFixturesWithRole(Constants::HOST_ROLE);
        return blankScreen().add<Preference>(menu.systems, menu.fixtures);
    }
};

TEST_F(Panes, SwitchesChangeTheSettingsAtOnceAndReportNothing)
{
    global().settings.sound = false;
    global().settings.music = false;
    Reports reports(hostMenu().preferenceEvent);
    tapPicture("icon_sound_off.png");
    expectPicture("icon_sound_on.png");
    EXPECT_TRUE(global().settings.sound);

    tapText(MUI.PREF_MUSIC);
    EXPECT_FALSE(phone().sound.music.empty());
    tapText(MUI.PREF_MUSIC);
    EXPECT_TRUE(phone().sound.music.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Panes, ARowReportsItselfUnlessItIsDisabled)
{
    auto& menu = hostMenu();
    Reports reports(menu.preferenceEvent);
    menu.setDisabled(MenuRow::Resign, true);
    menu.setDisabled(MenuRow::Logout, true);
    tapText(MUI.PREF_RESIGN);
    tapPicture("icon_resign.png");
    tapText(MUI.PREF_LEAVE);
    menu.setDisabled(MenuRow::Resign, false);
    tapText(MUI.PREF_RESIGN);
    EXPECT_EQ(reports.take(), (std::vector{MenuRow::Leave, MenuRow::Resign}));
}

TEST_F(Panes, NewFeaturesWearTheirBadgeForTheFirstFiveSignIns)
{
    const MenuGroup rows{"Personal", {MenuRow::Ruby, MenuRow::FootballBetting, MenuRow::Following}};
    for (const auto& [signIns, badges] : {std::pair{4, 2U}, {5, 0U}}) {
        global().cookies.timesNotificateVipFeature = signIns;
        blankScreen().add<Preference>(rows, MenuGroup{});
        EXPECT_EQ(countPictures("icon_newfeature.png"), badges);
    }
}

TEST_F(Panes, TheLongestMenuFitsTheShortestScreen)
{
    const auto& menu = blankScreen().add<Preference>(MenuGroup{"Personal", std::vector(8, MenuRow::Ruby)},
                                                     MenuGroup{"Settings", {MenuRow::Language, MenuRow::Logout}});
    EXPECT_LE(menu.bounds().bottom(), HEIGHT);
}

TEST_F(Panes, TopPlayersShowsTheFirstTenInPlaceOfTheIndicator)
{
    auto& pane = blankScreen().add<TopPlayer>();
    expectPicture("icon_loading.png");

    std::vector<protocol::TopPlayer> players;
    for (char letter = 'a'; letter <= 'l'; ++letter)
        players.push_back({std::string("player_") + letter, 1500});
    pane.reload(players);
    EXPECT_EQ(countText("1.5K"), 10U);
    EXPECT_TRUE(shows("player_j"));
    EXPECT_FALSE(showsPicture("icon_loading.png"));

    pane.reload({});
    EXPECT_EQ(texts(), std::vector{MUI.TOP_PLAYER_RUBY_TITLE});
}

}  // namespace
}  // namespace views
