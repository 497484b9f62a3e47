/*
 * Drives the free-ruby box through its offers on a signed-in client and checks what each one
 * leaves behind: a message, a changed balance, a request sent or another scene. A test fixes the
 * server's account first, then signs in and raises the box, and only then taps an offer. Answers
 * to the phone's sheets are set before the tap that calls for them.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "protocol/Profile.h"
#include "support/Journey.h"

namespace {

using namespace Constants;

class FreeRubyBox : public Journey {
protected:
    // The payment flag is written only after the sign-in has had its five seconds, so that a
    // sign-in answer cannot overwrite it, and before the box is shown, which offers its buttons by
    // it.
    void open(bool payment = true)
    {
        signIn();
        wait(5s);
        global().cookies.payment = payment;  // As a sign-in answer would set it.
        engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
        waitScene(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    }

    // Fits offers after which the category scene comes back, even if another overlay follows, as
    // it does for a linked invitation.
    void choose(const std::string& offer)
    {
        tapText(offer);
        waitScene(SCR_GAME_CATEGORY);
    }
};

TEST_F(FreeRubyBox, OpensFromTheLobbyOfAUserShortOfRuby)
{
    account("lananh").money = 1'000;
    signIn();
    wait(5s);
    global().roomType = GAME_DATA.ROOMFREE;
    engine::runtime().scenes().gotoScene(SCR_CHINESE_CHESS_LOBBY);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    wait(2500ms);  // The lobby looks at the balance every two seconds.
    tapText(MUI.EARN_FREE_RUBY_LABEL);
    waitScene(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    expectText(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
}

TEST_F(FreeRubyBox, WithoutPaymentOffersTwoWaysOneButtonLower)
{
    open();
    // Measured with all offers shown, as the base for the shift checked below; y grows downwards.
    const double inviteY = boxOfText(MUI.FREE_RUBY_BOX_INVITE_FRIENDS).center().y;
    EXPECT_TRUE(shows(MUI.FREE_RUBY_BOX_RATING) && shows(MUI.FREE_RUBY_BOX_BUY_RUBY));
    tapPicture("btn_close.png");
    waitScene(SCR_GAME_CATEGORY);

    open(false);
    EXPECT_FALSE(shows(MUI.FREE_RUBY_BOX_RATING) || shows(MUI.FREE_RUBY_BOX_BUY_RUBY));
    EXPECT_EQ(countPictures("free-ruby-btn.png"), 2U);
    EXPECT_DOUBLE_EQ(boxOfText(MUI.FREE_RUBY_BOX_INVITE_FRIENDS).center().y, inviteY + 38);
}

TEST_F(FreeRubyBox, VideosPayUpToTheDailyCount)
{
    // Four rounds against a limit of three: a balance of 1000 would end at 1600, and the fourth
    // round brings the message instead of ruby. Each round signs in again, so the count has to
    // outlast a session.
    const auto before = account("lananh").money;
    for (int video = 0; video < 4; ++video) {
        open();
        phone().sheets.choose("Watch");
        choose(MUI.FREE_RUBY_BOX_WATCH_MOVIE);
        wait(1s);
    }
    EXPECT_EQ(global().user.money, before + 3 * 200);
    expectText(MUI.BONUS_ERROR_EXCEEDS_VUNGLE_LIMITATION);
}

TEST_F(FreeRubyBox, RatingIsClaimedFiveSecondsLaterAndPaidOnce)
{
    for (int time = 0; time < 2; ++time) {
        open();
        choose(MUI.FREE_RUBY_BOX_RATING);
        // The two waits bracket the five seconds: nothing new at 4.8 s, one more claim at 5.2 s.
        // The second round sends its claim too, so the counts run 0, 1 and then 1, 2; it is the
        // answer that refuses a second payment.
        wait(4800ms);
        EXPECT_EQ(sent(TYPE.EARN_RUBY_BY_RATING_APP).size(), static_cast<std::size_t>(time));
        wait(400ms);
        EXPECT_EQ(sent(TYPE.EARN_RUBY_BY_RATING_APP).size(), static_cast<std::size_t>(time + 1));
    }
    expectText(MUI.BONUS_ERROR_RATING_APP_ALREADY_DID);
}

TEST_F(FreeRubyBox, AnInvitationNeedsTheLinkedFacebookAccount)
{
    open();
    phone().sheets.choose("An");
    choose(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
    expectText(MUI.FREE_RUBY_BOX_ERROR_REQUIRED_FACEBOOK_ACCOUNT);
    tapText(MUI.NOT_NOW_BUTTON_LABEL);
    wait(1s);
    EXPECT_FALSE(shows(MUI.FREE_RUBY_BOX_ERROR_REQUIRED_FACEBOOK_ACCOUNT));

    // OK leads to the account overlay, where the link is made.
    engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    waitScene(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    phone().sheets.choose("An");
    choose(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
    expectText(MUI.FREE_RUBY_BOX_ERROR_REQUIRED_FACEBOOK_ACCOUNT);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_ACCOUNT_INFO);

    // Linked in this run: the server's profile names the account.
    account("lananh").details.fbUserID = "1001";
    // The client holds only a placeholder while the server has the real id. Finding "1001" at the
    // end shows that the profile was fetched and compared before the picker opened.
    global().user.fbUserID = "NOT NULL";
    engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    waitScene(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    phone().sheets.choose("An");
    choose(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
    waitScene(SCR_OVERLAY_FACEBOOK_FRIEND);
    EXPECT_FALSE(shows(MUI.FREE_RUBY_BOX_ERROR_DUPLICATED_FACEBOOK_ACCOUNT));
    EXPECT_EQ(global().user.fbUserID, "1001");
}

TEST_F(FreeRubyBox, AFailedProfileEndsTheInvitation)
{
    bool fails = true;
    // The handler holds `fails` by reference, so changing the variable later turns the same
    // handler from failing to answering.
    server().handle(GROUP.USER, {{TYPE.GET_PROFILE, [&](const local_server::Request& request) {
                                      fails ? request.fail(ERROR.VALIDATION_FAILED)
                                            : request.succeed(request.user().profile());
                                  }}});
    account("lananh").details.fbUserID = "1001";
    open();
    // Set after `open`, whose sign-in comes with the user's data.
    global().user.fbUserID = "NOT NULL";
    phone().sheets.choose("An");
    choose(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
    wait(2s);

    // A profile asked later, for another reason, does not revive the ended invitation.
    fails = false;
    global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE, protocol::UserRequest{"lananh"}});
    wait(2s);
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
}

}  // namespace
