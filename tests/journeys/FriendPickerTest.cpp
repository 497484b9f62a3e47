/*
 * Checks the picker for inviting Facebook friends, from gathering them page by page to the claim
 * and the tracking request that follow an invitation. The sandbox's friends and the account's link
 * are set up before the sign-in, while a test that changes the daily limit does so afterwards, on
 * the signed-in client. Progress is read from the line that counts chosen and gathered friends.
 */
#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "protocol/Facebook.h"
#include "support/Journey.h"

namespace {

using namespace Constants;

class FriendPicker : public Journey {
protected:
    /// Linked to the sandbox's "An", whose friends the box gathers.
    void gather(std::size_t friendCount = 12)
    {
        account("lananh").details.fbUserID = "1001";
        phone().sandbox.social.friendCount = friendCount;
        signIn();
        wait(5s);
        openPicker();
    }

    // Kept apart from `gather` so that a test can open the picker again in the same session. The
    // sheet's account has to be chosen anew each time, and the last wait gives the pages time to
    // arrive.
    void openPicker()
    {
        engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
        waitScene(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
        phone().sheets.choose("An");
        tapText(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
        waitScene(SCR_OVERLAY_FACEBOOK_FRIEND);
        wait(500ms);
    }

    // Builds the expected line from the same pattern as the screen, so `counted(0, 12)` means none
    // chosen of twelve gathered.
    static std::string counted(int chosen, int all)
    {
        return base::formatPattern(MUI.FACEBOOK_FRIEND_BOX_INPUT_CHECK_STATISTIC, chosen, all);
    }
};

TEST_F(FriendPicker, FindsChoosesAndInvitesUpToTheDailyLimitOnce)
{
    phone().sandbox.social.pageSize = 8;  // Two pages: 8, then 4.
    gather();
    expectText(counted(0, 12));
    fill(MUI.FACEBOOK_FRIEND_BOX_INPUT_PLACE_HOLDER, "ng");
    wait(300ms);
    EXPECT_EQ(countPictures("facebook-friend-white-border.png"), 5U);

    // The filter still shows five cells, yet the box that selects all takes all twelve gathered
    // friends, hidden ones included.
    tapPicture("facebook-friend-check-box-non-select.png");
    expectText(counted(12, 12));
    phone().sheets.choose("Send");
    tapText(MUI.FACEBOOK_FRIEND_BOX_INVITE_BTN);
    waitScene(SCR_GAME_CATEGORY);
    wait(1s);
    const auto claim = lastSent(TYPE.EARN_RUBY_BY_INVITING_FRIENDS).dataAs<protocol::InvitationClaim>();
    // Twelve were chosen but ten go out, and the tracking request has to name as many as the
    // claim.
    ASSERT_EQ(claim.invitedUsers.size(), 10U);
    EXPECT_EQ(claim.invitedUsers[0].userId, "2001");
    ASSERT_EQ(sent(TYPE.TRACKING_FACEBOOK_INVITATION).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.TRACKING_FACEBOOK_INVITATION).dataAs<protocol::InvitationTracking>().recipients.size(),
              10U);

    // Those invited are left out the next time.
    openPicker();
    // 12 gathered less the 10 invited leaves 2.
    expectText(counted(0, 2));
    EXPECT_EQ(countPictures("facebook-friend-white-border.png"), 2U);
}

TEST_F(FriendPicker, GathersEveryPageOfManyFriends)
{
    gather(450);
    // However many pages the friends fill, the server is asked once.
    EXPECT_EQ(sent(TYPE.GET_FACEBOOK_FRIENDS).size(), 1U);
    expectText(counted(0, 450));

    // Without a daily limit from the server, 20 go.
    global().maximumInvitationPerDay.reset();
    tapPicture("facebook-friend-check-box-non-select.png");
    phone().sheets.choose("Send");
    tapText(MUI.FACEBOOK_FRIEND_BOX_INVITE_BTN);
    waitScene(SCR_GAME_CATEGORY);
    wait(1s);
    ASSERT_EQ(sent(TYPE.EARN_RUBY_BY_INVITING_FRIENDS).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.EARN_RUBY_BY_INVITING_FRIENDS).dataAs<protocol::InvitationClaim>().invitedUsers.size(),
              20U);
    ASSERT_EQ(sent(TYPE.TRACKING_FACEBOOK_INVITATION).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.TRACKING_FACEBOOK_INVITATION).dataAs<protocol::InvitationTracking>().recipients.size(),
              20U);
}

TEST_F(FriendPicker, ATouchOnTheGridPutsTheKeyboardAway)
{
    gather();
    tapText(MUI.FACEBOOK_FRIEND_BOX_INPUT_PLACE_HOLDER);
    // Without this the later check for no focus would pass even if the keyboard had never come up.
    ASSERT_TRUE(engine::runtime().input().keyboardFocus());
    const auto cell = boxOfPicture("facebook-friend-white-border.png").center();
    swipe(cell, cell + engine::Point{0, -60});
    EXPECT_FALSE(engine::runtime().input().keyboardFocus());

    tapText(MUI.FACEBOOK_FRIEND_BOX_INPUT_PLACE_HOLDER);
    // A tap both drops the focus and chooses the friend. The count of one also shows that the
    // swipe before it chose nobody.
    tapPicture("facebook-friend-white-border.png");
    EXPECT_FALSE(engine::runtime().input().keyboardFocus());
    expectText(counted(1, 12));
}

TEST_F(FriendPicker, NothingChosenIsNothingSent)
{
    gather();
    tapText(MUI.FACEBOOK_FRIEND_BOX_INVITE_BTN);
    expectText(MUI.FACEBOOK_FRIEND_BOX_PLEASE_CHOOSE_INVITE_ACCOUNT);
    EXPECT_TRUE(sent(TYPE.EARN_RUBY_BY_INVITING_FRIENDS).empty());
}

TEST_F(FriendPicker, ADailyLimitOfNoneSendsNothing)
{
    gather();
    // Zero is a limit of its own and differs from an empty one, which lets 20 go. The picker stays
    // open with its message, since nothing was sent.
    global().maximumInvitationPerDay = 0;
    tapPicture("facebook-friend-check-box-non-select.png");
    tapText(MUI.FACEBOOK_FRIEND_BOX_INVITE_BTN);
    expectText(base::formatPattern(MUI.BONUS_ERROR_EXCEEDS_INVITE_LIMITATION, 0));
    wait(1s);
    EXPECT_TRUE(sent(TYPE.EARN_RUBY_BY_INVITING_FRIENDS).empty());
    EXPECT_EQ(scene(), SCR_OVERLAY_FACEBOOK_FRIEND);
}

}  // namespace
