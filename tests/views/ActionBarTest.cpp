/*
 * Checks what the two bars show for a player and pass on to the server, the stored records and the
 * event that opens a profile. The fixture signs in, empties the notification list and keeps the
 * last requested profile in opened. A bar has to be added before an answer is delivered, because
 * the bar is what takes the answer into global().
 */
#include "views/ActionBar.h"

#include "core/Global.h"
#include "core/records/Storage.h"
#include "core/util/Dates.h"
#include "support/ViewTest.h"
#include "views/Controls.h"

namespace views {
namespace {

using Constants::CODE;
using Constants::GROUP;
using Constants::TYPE;

constexpr auto newest = "2026-02-03T10:00:00.000Z";
constexpr auto older = "2026-02-02T10:00:00.000Z";
constexpr auto earliest = "2026-02-01T10:00:00.000Z";

// The unread one is also the newest and must not count twice. The last entry has neither date nor
// status and must not count at all.
std::vector<protocol::Notification> oneUnreadAndTwoRead()
{
    return {{.createdDate = newest, .status = GAME_DATA.UNREAD}, {.createdDate = older}, {.createdDate = older}, {}};
}

class ActionBarTest : public ViewTest {
protected:
    ActionBarTest() : ViewTest({.screenSize = {320, 480}})
    {
        signIn();
        global().message.notification.clear();
        global().events.GET_USER_PROFILE.listen(view().lifetime(),
                                                [this](const auto& user) { opened = user.username; });
    }

    void answerNotifications()
    {
        deliver(
            {GROUP.USER, TYPE.GET_NOTIFICATION, CODE.SUCCESSFUL_REQUEST, {}, {}, base::toJson(oneUnreadAndTwoRead())});
    }

    std::string opened;
};

TEST_F(ActionBarTest, CountsNotificationsThatAreUnreadOrNewerThanTheSeenMark)
{
    global().message.notification = oneUnreadAndTwoRead();
    // With the mark at earliest, the newest and both older ones are later, which makes 3. With the
    // mark at older, an equal date does not count as newer, which leaves 1.
    const std::pair<core::TimeStamp, int> cases[] = {
        {{}, 1},  // No mark: only the status counts.
        {*Util::dateToSecond(earliest), 3},
        {*Util::dateToSecond(older), 1},
    };
    for (const auto& [mark, count] : cases) {
        global().message.dateSeenNotification = mark;
        EXPECT_EQ(countUnreadNotifications(), count) << mark.time_since_epoch().count();
    }
}

TEST_F(ActionBarTest, TheBadgeFollowsAnswersAndPushesAlsoAfterAReload)
{
    global().message.dateSeenNotification = *Util::dateToSecond(earliest);
    auto& bar = view().add<UserBar>({.showNotiChat = true});
    EXPECT_FALSE(showsPicture("red-dot.png"));
    answerNotifications();
    EXPECT_TRUE(shows("3"));

    // The push comes after the reload and adds one to the 3 already counted, so a reload must keep
    // both the count and the listening.
    bar.reload(GAME_DATA.VIP2, 2'000'000);
    push(GROUP.USER, TYPE.GET_NOTIFICATION, protocol::NotificationPush{oneUnreadAndTwoRead().front()});
    EXPECT_TRUE(shows("4"));
    EXPECT_TRUE(shows("2M"));
    EXPECT_TRUE(showsPicture("icon_vip_plus.png"));
}

TEST_F(ActionBarTest, TheBellTellsTheServerAndStoresTheSeenMark)
{
    int openings = 0;
    view().add<UserBar>({.actions = {.avatarAction = [&] { ++openings; }}, .showNotiChat = true});
    answerNotifications();
    tapPicture("noti.png");
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lastSent(TYPE.READ_NOTIFICATION).data["username"], base::Json("lananh"));

    wait(1s);
    // Read back from the records, the mark is the date of the newest notification, not the time of
    // the tap.
    core::loadRecords();
    EXPECT_EQ(global().message.dateSeenNotification, Util::dateToSecond(newest));
}

TEST_F(ActionBarTest, ARemovedBarHearsNothing)
{
    view().add<UserBar>({.showNotiChat = true}).removeSelf();
    answerNotifications();
    EXPECT_TRUE(global().message.notification.empty());
}

TEST_F(ActionBarTest, FollowsTheSeatToItsNewPlayer)
{
    for (const bool profileTap : {true, false}) {
        // Cleared so that the name from the first round cannot satisfy the second.
        opened.clear();
        auto& bar = view().add<ActionBar>({.player = {"001", "minh", 10, 2}, .profileTap = profileTap});
        bar.update({"002", "hoa", 1500, 7});
        EXPECT_TRUE(shows("1.5K"));
        EXPECT_TRUE(showsPicture("icon_level_7.png"));
        tapPicture("002.png");
        EXPECT_EQ(opened, "hoa");
        bar.removeSelf();
    }
}

TEST_F(ActionBarTest, StoresOnlyTheUsersOwnLevel)
{
    // The signed-in user is lananh, whose 9 is stored; hoa's 3 must not replace it.
    view().add<ActionBar>({.player = {"001", "lananh", 0, 9}}).update({"002", "hoa", 0, 3});
    EXPECT_EQ(global().user.levels->front().level, 9);
}

}  // namespace
}  // namespace views
