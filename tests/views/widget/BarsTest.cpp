/*
 * Checks the message bar, which shows short texts one after another, and the stack of notification
 * banners, which slide in, expire and lead to other screens when tapped. Both run on engine time,
 * so the waits are part of what is checked. The banner fixture listens to the global navigation
 * events and collects them in opened, which shows where a tap would have led.
 */
#include "core/Global.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "protocol/Broadcasts.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/widget/MessageBarView.h"
#include "views/widget/NotificationBarView.h"

namespace views {
namespace {

using Constants::ORIGIN_Y;
using Texts = std::vector<std::string>;

class MessageBarTest : public ViewTest {
protected:
    /// What the strip says at each of these moments from now; "" while it is away.
    Texts readAt(std::initializer_list<Duration> moments)
    {
        const Duration start = engine::now();
        Texts read;
        for (const Duration moment : moments) {
            // Waits for the remainder up to a moment counted from the start, so the waits do not
            // add up. The moments therefore have to be given in rising order.
            wait(start + moment - engine::now());
            read.push_back(texts().empty() ? "" : texts().front());
        }
        return read;
    }

    MessageBarView& bar = view().add<MessageBarView>();
};

TEST_F(MessageBarTest, ShowsTextsInTurnAndSkipsOneThatIsAlreadyWaiting)
{
    // The second "A" is taken because the first is already on show and no longer waiting; the last
    // "B" is dropped, as a "B" still waits. The final text lingers longer than those with another
    // behind them: "A" is there at 1100 ms and still at 2200 ms.
    for (const char* text : {"A", "B", "A", "B"})
        bar.show(text);
    EXPECT_EQ(readAt({400ms, 600ms, 1100ms, 2200ms, 2600ms}), (Texts{"A", "B", "A", "A", ""}));
    EXPECT_FALSE(bar.isShowing());
}

TEST_F(MessageBarTest, StaysWhereItIsForATextThatComesWhileItLingers)
{
    bar.showMessage("A", 50);
    wait(700ms);
    bar.show("B");
    EXPECT_EQ(readAt({500ms, 700ms}), (Texts{"A", "B"}));
    // show() names no place, and a bar that is still out keeps the offset of 50. In the next test
    // the bar is already leaving, and the new text appears at ORIGIN_Y instead.
    EXPECT_EQ(bar.y(), ORIGIN_Y + 50);
}

TEST_F(MessageBarTest, ComesBackForATextThatComesWhileItSlidesUp)
{
    bar.showMessage("A", 50);
    // Gives the bar time to come down first; on its way in it could also be above its place, and
    // the wait below would end too early.
    wait(200ms);
    waitUntil([this] { return bar.y() < ORIGIN_Y + 50; });
    bar.show("B");
    EXPECT_EQ(readAt({400ms}), Texts{"B"});
    EXPECT_EQ(bar.y(), ORIGIN_Y);
}

TEST_F(MessageBarTest, KeepsTouchesFromWhatItCovers)
{
    int releases = 0;
    const Point corner{15, ORIGIN_Y + 15};
    view().add<Button>({.at = corner, .onRelease = [&] { ++releases; }});
    bar.show("A");
    wait(200ms);
    tap(corner);
    EXPECT_EQ(releases, 0);
    wait(2s);
    tap(corner);
    EXPECT_EQ(releases, 1);
}

class BannersTest : public ViewTest {
protected:
    BannersTest()
    {
        // The events are global and the callbacks write into this fixture, so they are bound to
        // the lifetime of the stack.
        global().events.GO_TO_TOURNAMENT.listen(stack.lifetime(),
                                                [this](const auto& it) { opened.push_back(it.name); });
        global().events.GO_TO_FOOTBALL_BETTING.listen(stack.lifetime(), [this] { opened.emplace_back("football"); });
    }

    void announce(const std::string& name)
    {
        // 119 s is shown as "1 min": whole minutes, rounded down.
        stack.addNotification(protocol::tournamentBroadcast,
                              {.tournament = protocol::TournamentRef{.name = name}, .remainingTimeInSeconds = 119s});
        wait(600ms);
    }

    NotificationBarView& stack = view().add<NotificationBarView>();
    Texts opened;
};

TEST_F(BannersTest, ClosesTheGapAndGivesEachBannerItsOwnTenSeconds)
{
    for (const char* name : {"Spring", "Summer", "Autumn"})
        announce(name);
    EXPECT_TRUE(shows("Autumn starts in 1\u00a0min."));
    const double second = boxOfText("Summer").y;
    // The newest banner is on top, so "Spring", the oldest, lies one step of 98 below "Summer".
    EXPECT_DOUBLE_EQ(boxOfText("Spring").y, second + 98);

    // Index 1 is the second close button, that of "Summer". It still counts right after the tap
    // and is gone a second later, when "Spring" has moved up into its place.
    tapPicture("facebook-friend-exit-icon.png", 1);
    EXPECT_EQ(stack.countCurrentNotifications(), 3);
    wait(1s);
    EXPECT_EQ(stack.countCurrentNotifications(), 2);
    EXPECT_DOUBLE_EQ(boxOfText("Spring").y, second);

    announce("Winter");
    // "Winter" was added 9.6 s ago and is within its ten seconds, while "Spring" and "Autumn" have
    // used up theirs. One more second takes it past the limit.
    wait(9s);
    EXPECT_TRUE(shows("Winter"));
    EXPECT_EQ(stack.countCurrentNotifications(), 1);
    wait(1s);
    EXPECT_TRUE(stack.children().empty());
}

TEST_F(BannersTest, ATapDismissesAllAndNavigatesOnce)
{
    announce("Spring");
    stack.addNotification(protocol::footballBroadcast, {.game = protocol::FootballTeams{"Huế", "Vinh"}});
    wait(600ms);

    // The second tap falls on banners that are already leaving and must not navigate again.
    // Waiting 11 s also covers the ten seconds after which a banner goes by itself.
    doubleTap({100, boxOfText("Spring").center().y});
    EXPECT_EQ(stack.countCurrentNotifications(), 0);
    wait(11s);
    EXPECT_EQ(opened, Texts{"Spring"});
    EXPECT_TRUE(stack.children().empty());
}

TEST_F(BannersTest, LeadsNobodyOutOfAChessRoom)
{
    struct Room : engine::Scene {};
    // Moves the stack to the layer above the scenes, so that the banner can be tapped while the
    // chess room is the current scene.
    engine::runtime().stage().topLayer().insert(stack);
    engine::runtime().scenes().add<Room>(Constants::SCR_CHINESE_CHESS_GUEST);
    engine::runtime().scenes().gotoScene(Constants::SCR_CHINESE_CHESS_GUEST);
    announce("Spring");

    tapText("Spring");
    wait(1s);
    EXPECT_EQ(opened, Texts{});
    EXPECT_EQ(stack.countCurrentNotifications(), 1);
}

/// On a screen wider than the pictures are drawn for.
class WideBannersTest : public ViewTest {
protected:
    WideBannersTest() : ViewTest({.screenSize = {480, 600}}) {}

    NotificationBarView& stack = view().add<NotificationBarView>();
};

TEST_F(WideBannersTest, KeepTheirWordsBesideTheMedallionAndTheirCloseButtonOnThePicture)
{
    stack.addNotification(protocol::footballBroadcast, {.game = protocol::FootballTeams{"Huế", "Vinh"}});
    wait(600ms);
    const engine::Rect picture = boxOfPicture("notification-bg-with-ball-icon.png");
    // The medallion is taken to fill the left third of the picture, measured as drawn on this
    // screen.
    const double medallionRight = picture.x + picture.width / 3;
    EXPECT_GE(boxOfText(MUI.NOTIFICATION_TITLE_FOOTBALL).x, medallionRight);
    EXPECT_GE(boxOfText("Huế", 0).x, medallionRight);
    EXPECT_TRUE(picture.contains(boxOfPicture("facebook-friend-exit-icon.png").center()));
}

TEST_F(BannersTest, MakesNoneForAnUnknownTypeOrWithoutItsSubject)
{
    // An unknown type is refused even with a subject, and the two known types are refused without
    // theirs.
    stack.addNotification(7, {.tournament = protocol::TournamentRef{}});
    stack.addNotification(protocol::tournamentBroadcast, {});
    stack.addNotification(protocol::footballBroadcast, {});
    EXPECT_EQ(stack.countCurrentNotifications(), 0);
}

}  // namespace
}  // namespace views
