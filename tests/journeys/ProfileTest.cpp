/*
 * Drives the public profile screen of a running client against a local server and checks what it
 * shows, sends and leads to. Tests prepare an account or a table on the server, sign in and call
 * open(), which emits the profile event and lets the answer arrive. The order matters: a change
 * made on the server while the profile is open reaches these checks through another open(). Some
 * tests bypass the server and put an answer straight into the link.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/chess/House.h"
#include "local_server/messages/Friends.h"
#include "protocol/QuickProfile.h"
#include "support/Journey.h"

#include <algorithm>

namespace {

using namespace Constants;
using base::Json;

class PublicProfile : public Journey {
protected:
    void open(const std::string& username = "khoa", std::optional<Json> role = {})
    {
        global().events.GET_USER_PROFILE.emit({username, std::move(role)});
        waitScene(SCR_PROFILE);
        // If the profile is already the current scene, its name can't tell that a new answer has
        // come, so a fixed wait covers that.
        wait(2s);
    }

    // Compares whole texts, so "0" is not found inside "50.0%".
    static bool reads(const std::string& text) { return std::ranges::count(texts(), text) > 0; }

    std::ptrdiff_t downloads() { return std::ranges::count(link().requests(), "GET", &platform::HttpRequest::method); }

    local_server::chess::HousePlayer& khoa = local_server::chess::house(server()).player("khoa");
};

TEST_F(PublicProfile, ShowsTheScoreAndFollowFlips)
{
    khoa.account().chess = {.level = 7, .win = 3, .lose = 1};
    // Draws count as games but not as wins: 3 / (3 + 1 + 2) gives 50.0%, where leaving them out
    // would give 75.0%.
    server().state<local_server::Friends>().drawsOf["khoa"] = 2;
    signIn();
    open();
    EXPECT_TRUE(reads("3/1") && reads("50.0%") && reads("0")) << describeScreen();

    tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    expectText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
    EXPECT_TRUE(reads("1"));

    // Opened afresh, the profile must still offer to unfollow, so the follow has outlived the
    // screen that made it.
    open();
    tapText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
    expectNoText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
    EXPECT_TRUE(reads("0"));
}

TEST_F(PublicProfile, ReadsTheRecordAsTheServerSpellsIt)
{
    signIn();
    open("khoa", "host");
    expectPicture("avatar_border_online.png");
    // The field names are written out by hand, since an answer encoded from the protocol's own
    // types would agree with the client even if both misspelt one. 4 wins of 6 games make 66.7%,
    // and the three empty objects count as three followers.
    link().inject(
        {GROUP.FRIEND, TYPE.GET_USER_QUICK_PROFILE, CODE.SUCCESSFUL_REQUEST, {}, {}, *Json::parse(R"({"profile": {
        "username": "khoa", "money": 1250000, "type": 2, "avatar": "012", "chineseChessLevel": 9, "tableId": 4,
        "chineseChessWinningMatch": 4, "chineseChessLosingMatch": 1, "chineseChessDrawingMatch": 1,
        "followers": [{}, {}, {}], "isFollowed": true}})")});
    wait(2s);
    for (const char* text : {"1.25M", "9", "4/1", "66.7%", "3", "Unfollow"})
        EXPECT_TRUE(reads(text)) << text;
    for (const char* picture : {"avatar/012.png", "icon_vip_plus.png", "avatar_border_playing.png"})
        expectPicture(picture);
}

TEST_F(PublicProfile, AVipWatchesTheGame)
{
    const auto& table = *khoa.host({.bet = 500});
    account("lananh").type = GAME_DATA.VIP1;
    signIn();
    open();
    tapText(MUI.PROFILE__NUMBER_VIEW_GAME_BUTTON);
    waitScene(SCR_CHINESE_CHESS_VIEWER);
    EXPECT_EQ(global().cookies.chineseChess.tableId, table.id);
    EXPECT_EQ(table.roleOf(account("lananh")), VIEWER_ROLE);
    EXPECT_EQ(global().roomType, GAME_DATA.ROOMFREE);

    // The client is still watching this table, so a second request to view it must end in an
    // error.
    open();
    tapText(MUI.PROFILE__NUMBER_VIEW_GAME_BUTTON);
    expectText(MUI.PROFILE__ERROR_SAME_TABLE);
}

TEST_F(PublicProfile, StillWorksAfterARefusedJoin)
{
    khoa.host({.bet = 500});
    signIn();
    open();
    // The host leaves after the profile was drawn, so the button is out of date and the join gets
    // refused.
    khoa.leave();
    tapText(MUI.PROFILE__NUMBER_VIEW_GAME_BUTTON);
    expectText(MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL);
    tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    expectText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
}

TEST_F(PublicProfile, IgnoresALateAnswerAboutAnotherUser)
{
    signIn();
    open();
    // Group, type and code match a genuine answer; the username alone tells that it belongs to
    // another profile.
    const protocol::QuickProfileAnswer late{{{.username = "someone"}}};
    deliver({GROUP.FRIEND, TYPE.GET_USER_QUICK_PROFILE, CODE.SUCCESSFUL_REQUEST, {}, {}, base::toJson(late)});
    wait(2s);
    EXPECT_TRUE(reads("khoa") && !reads("someone"));
}

TEST_F(PublicProfile, FetchesAnUploadedPictureEachTimeAndAnOddOneNever)
{
    // An empty optional lets a request through to the server, so sign-in and profile requests
    // still work while GETs receive the picture.
    link().intercept = [png = screenshot()](const platform::HttpRequest& request) {
        return request.method == "GET" ? std::optional(platform::HttpResponse{200, png}) : std::nullopt;
    };
    signIn();
    // A path that climbs upwards, a wrong extension and a trailing query must each fall back to
    // the default picture without a download.
    for (const char* odd : {"../btn_close", "avatars/user.dat", "avatars/a.png?b"}) {
        khoa.account().avatar = odd;
        open();
        expectPicture("avatar/000.png");
    }
    EXPECT_EQ(downloads(), 0);

    khoa.account().avatar = "avatars/khoa.png";
    open();
    open();
    expectPicture("avatars__khoa.png");
    // Two openings make two downloads, so the picture is not reused from the first.
    EXPECT_EQ(downloads(), 2);
}

TEST_F(PublicProfile, FailuresAreToldAndLeaveNoIndicator)
{
    signIn();
    open("nobody");
    expectText(MUI.PROFILE__ERROR_TARGET_USERNAME_NOT_EXIST);
    tapText("OK");

    open("lananh");
    tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    expectText(MUI.PROFILE__ERROR_FRIEND_SELF_FOLLOW);
    tapText("OK");
    tapText(MUI.PROFILE__OPEN_CONVERSATION);
    expectText(MUI.VALIDATION_FAILED_LABEL);
    tapText("OK");

    // Comes last, because every later request would be refused too.
    link().weather = rig::Link::Weather::Refusing;
    open();
    EXPECT_FALSE(engine::runtime().alerts().isActivityIndicatorShown());
}

TEST_F(PublicProfile, OnlyAVipPlusOpensTheHistory)
{
    signIn();
    open();
    // The type changes while the profile is open; the next tap is still refused, and the history
    // opens after the profile is opened again.
    console("type lananh 2");
    tapText(MUI.PROFILE__NUMBER_VIEW_HISTORY_BUTTON);
    expectText(MUI.PROFILE__ERROR_UPGRADE_VIP_PLUS);
    tapText(MUI.DISMISS_BUTTON_LABEL);

    open();
    tapText(MUI.PROFILE__NUMBER_VIEW_HISTORY_BUTTON);
    EXPECT_EQ(global().cookies.isProfileGoToHistoryGame, "khoa");
}

TEST_F(PublicProfile, ClosesOntoTheFollowScreen)
{
    struct Follows : engine::Scene {};
    signIn();
    wait(5s);  // The greeting leaves the message bar, which covers the close button.
    open();
    press(engine::Key::Back);
    waitUntil([] { return scene() != SCR_PROFILE; });

    engine::runtime().scenes().add<Follows>(SCR_FOLLOWING);
    open();
    tapPicture("Back_icon.png");
    waitScene(SCR_FOLLOWING);
    open();
    press(engine::Key::Back);
    waitScene(SCR_FOLLOWING);
}

TEST_F(PublicProfile, StartsAConversation)
{
    signIn();
    open();
    tapText(MUI.PROFILE__OPEN_CONVERSATION);
    waitUntil([] { return global().cookies.selectedChatChannel.has_value(); });
    // at() throws if the channel has fewer than two members.
    EXPECT_EQ(global().cookies.selectedChatChannel->members.at(1).username, "khoa");
}

}  // namespace
