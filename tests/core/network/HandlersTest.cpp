#include "../ServiceTest.h"
#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/NotificationBar.h"
#include "engine/SceneManager.h"
#include "protocol/Sharing.h"

namespace core {
namespace {

class Handlers : public ServiceTest {
protected:
    Handlers() { signInAndListen(); }

    /// Signs in again, and gets `answer`.
    void signInWith(const ServerMessage& answer)
    {
        answerWith(answer.encode());
        global().network->authenticate("lananh", "hash");
        wait(300ms);
    }

    /// The message of the alert that is up, which is then closed; "" when there is none.
    std::string takeAlert()
    {
        const auto shown = texts();  // Title, message and button.
        if (shown.empty())
            return "";
        tapText(shown.back());
        return shown.at(1);
    }
};

TEST_F(Handlers, FailuresThatConcernTheWholeApp)
{
    using enum NetworkNotice;
    const struct {
        protocol::Error error;
        Notices notices;
        std::vector<std::string> printed;
        bool keepsToken;
    } cases[] = {
        {ERROR.UNSUPPORTED_CLIENT_VERSION, {UNSUPPORTED_CLIENT_VERSION}, {"NetworkUtil:tcpClose:1"}, false},
        {ERROR.INVALID_USER_TOKEN, {TOKEN_IS_INVALID}, {"NetworkUtil:tcpClose:2"}, false},
        {ERROR.SERVER_SYSTEM_ERROR, {CANNOT_CONNECT_TO_SERVER}, {"NetworkUtil:tcpClose:3"}, true},
        {ERROR.INVALID_MESSAGE_FORMAT, {INVALID_MESSAGE_FORMAT}, {}, true},
        {ERROR.INVALID_BET, {}, {}, true},
    };
    global().network->isAuth = false;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.error));
        global().cookies.token = "token";
        answerWith(failure(GROUP.USER, TYPE.JOIN_ROOM, expected.error).encode());
        global().network->httpRequest({GROUP.USER, TYPE.JOIN_ROOM});
        wait(200ms);

        EXPECT_EQ(std::exchange(notices, {}), expected.notices);
        EXPECT_EQ(std::exchange(printed, {}), expected.printed);
        EXPECT_EQ(global().cookies.token.has_value(), expected.keepsToken);
    }
}

TEST_F(Handlers, ASignInTakesTheProfileAndTheStakesButKeepsTheGameTimes)
{
    auto& cookies = global().cookies;
    cookies.gameSettings[GAME_ID::CHINESE_CHESS].time = {90s};
    cookies.gameSettings[GAME_ID::CHINESE_CHESS].maxSetNumber = 3;
    auto answer = success(GROUP.USER, TYPE.AUTHENTICATE_USER, R"({
        "profile": {"username":"lananh", "money":77, "avatarList":["avatar/mine.png"]}, "payment":true,
        "dailyLoginBonus":50, "announceBonusPolicy": {"en":"Welcome", "vn":"Chào"}})");
    auto options = *Json::parse(R"({"bets":[1], "beginnerBet":[2], "amateurBet":[3], "professtionalBet":[4]})");
    answer.data.set("options", Json::array({options.set("gameId", GAME_ID::GOMOKU)}));
    answer.token = "fresh";
    signInWith(answer);

    EXPECT_EQ(lastSent(TYPE.AUTHENTICATE_USER).data, Json::parse(R"({
        "username":"lananh", "hashedPassword":"hash", "store":"Google Play",
        "clientDevice": {"type":"Test phone", "platformVersion":"1.0", "cpuArc":"x86_64"}})"));
    EXPECT_EQ(notices, Notices{UserNotice::AUTHENTICATE_SUCCESSFUL});
    EXPECT_EQ(link().openSockets(), 1);
    EXPECT_EQ(cookies.token, "fresh");
    EXPECT_TRUE(cookies.payment);
    EXPECT_EQ(global().user.money, 77);
    EXPECT_EQ(global().tmp.dailyLoginBonus, 50);
    EXPECT_TRUE(link().requests().back().url.ends_with("/avatar/mine.png"));
    EXPECT_EQ(takeAlert(), "Welcome");

    ASSERT_EQ(cookies.gameSettings.size(), 1U);
    EXPECT_EQ(base::toJson(cookies.settingsOf(GAME_ID::GOMOKU)), Json::parse(R"({
        "bet":[1], "beginerBet":[2], "amatuerBet":[3], "professionalBet":[4], "masterBet":[], "takeRatios":[],
        "time":[90]})"));

    signInWith(success(GROUP.USER, TYPE.SOCIAL_AUTH, "{}"));
    for (const auto game : {GAME_ID::CHINESE_CHESS, GAME_ID::GOMOKU})
        EXPECT_EQ(base::toJson(cookies.settingsOf(game)), base::toJson(defaultGameSettings()));
}

TEST_F(Handlers, RefusedSignIns)
{
    using enum UserNotice;
    const Notice cannotConnect = NetworkNotice::CANNOT_CONNECT_TO_SERVER;
    const struct {
        protocol::Type type;
        protocol::Error error;
        Notices notices;
        bool keepsFacebook;
    } cases[] = {
        {TYPE.AUTHENTICATE_USER, ERROR.INVALID_USERNAME_OR_PASSWORD, {INVALID_USERNAME_OR_PASSWORD}, true},
        {TYPE.AUTHENTICATE_USER, ERROR.AUTH_TOKEN_EXPIRED, {AUTH_TOKEN_EXPIRED}, true},
        {TYPE.AUTHENTICATE_USER, ERROR.SERVER_SYSTEM_ERROR, {SERVER_SYSTEM_ERROR, cannotConnect}, true},
        {TYPE.AUTHENTICATE_USER, ERROR.UNKNOWN_ACCOUNT, {}, false},
        {TYPE.SOCIAL_AUTH, ERROR.SERVER_SYSTEM_ERROR, {cannotConnect}, false},
    };
    global().network->isAuth = false;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.error));
        global().user.fbAccessToken = "facebook";
        signInWith(failure(GROUP.USER, expected.type, expected.error));

        EXPECT_EQ(std::exchange(notices, {}), expected.notices);
        EXPECT_EQ(global().user.fbAccessToken.has_value(), expected.keepsFacebook);
        EXPECT_FALSE(global().network->isAuth);
    }
}

TEST_F(Handlers, AProfileUpdateReplacesOnlyWhatCame)
{
    const auto& user = global().user;
    deliver(pushOf(GROUP.USER, TYPE.PROFILE_UPDATED, R"({"money":9, "type":2, "points":31})"));
    deliver(pushOf(GROUP.USER, TYPE.PROFILE_UPDATED, R"({"money":0})"));
    EXPECT_EQ(user.money, 0);
    EXPECT_EQ(user.type, 2);
    EXPECT_EQ(user.points, 31);
}

TEST_F(Handlers, OnlyBoughtRubyIsAnnouncedAndEndsTheWaitForIt)
{
    const auto credit = [&](int source) {
        push(GROUP.USER, TYPE.PROFILE_UPDATED,
             Json::object({{"moneyAdjustmentType", source}, {"moneyAdjustment", 1500}}));
    };
    global().buyRubyUnsucessfulTimer.once(120s, [] {});

    credit(GAME_DATA.BONUS);
    EXPECT_EQ(takeAlert(), "");
    EXPECT_TRUE(global().buyRubyUnsucessfulTimer.isActive());

    credit(GAME_DATA.CARD);
    EXPECT_EQ(takeAlert(), MUI.BUYING_RUBY_SUCESS_LABEL + " 1.5K Ruby");
    EXPECT_FALSE(global().buyRubyUnsucessfulTimer.isActive());
}

TEST_F(Handlers, PushedNotificationsGoFirstInTheList)
{
    deliver(pushOf(GROUP.USER, TYPE.GET_NOTIFICATION, R"({"message":{"en":"older"}})"));
    deliver(pushOf(GROUP.USER, TYPE.GET_NOTIFICATION, R"({"message":{"en":"newer"}})"));
    deliver(success(GROUP.USER, TYPE.GET_NOTIFICATION, R"({"message":{"en":"no push"}})"));

    ASSERT_EQ(global().message.notification.size(), 2U);
    EXPECT_EQ(global().message.notification[0].en, "newer");
    EXPECT_EQ(notices, Notices(2, UserNotice::GOT_NOTIFICATION));
}

ServerMessage creditFor(const char* username)
{
    const protocol::NotificationAction action{GROUP.USER, TYPE.UPDATE_PROFILE, protocol::Credit{username, 2000}};
    return pushOf(GROUP.USER, TYPE.GET_NOTIFICATION, Json::object({{"action", base::toJson(action)}}).dump());
}

ServerMessage broadcastOf(int type, const Json& data)
{
    auto message = pushOf(GROUP.COMMON, TYPE.BROADCAST_ALL_USERS);
    message.message.set("broadcastMessage", Json::object({{"broadcastType", type}, {"broadcastData", data}}));
    return message;
}

TEST_F(Handlers, MessagesThatRaiseAnAlert)
{
    const int admin = GAME_DATA.BROADCAST_DATA_TYPE.ADMIN_MESSAGE;
    const auto videoLimit = Json::object({{"error", ERROR.BONUS_FROM_VUNGLE_EXCEEDS_LIMITATION}}).dump();
    const std::pair<ServerMessage, std::string> cases[] = {
        {creditFor("lananh"), MUI.BUYING_RUBY_SUCESS_LABEL + " 2000 Ruby"},
        {creditFor("another"), ""},
        {success(GROUP.USER, TYPE.WATCH_VUNGLE_VIDEO, videoLimit), MUI.BONUS_ERROR_EXCEEDS_VUNGLE_LIMITATION},
        {failure(GROUP.USER, TYPE.EARN_RUBY_BY_INVITING_FRIENDS, ERROR.BONUS_FROM_INVITING_EXCEEDS_LIMITATION),
         base::formatPattern(MUI.BONUS_ERROR_EXCEEDS_INVITE_LIMITATION, 10)},
        {failure(GROUP.USER, TYPE.EARN_RUBY_BY_RATING_APP, ERROR.BONUS_FROM_RATING_ALREADY_BONUS),
         MUI.BONUS_ERROR_RATING_APP_ALREADY_DID},
        {success(GROUP.USER, TYPE.IN_APP_PURCHASE), MUI.IAP_PURCHASE_SUCCESSFULLY},
        {failure(GROUP.USER, TYPE.IN_APP_PURCHASE, {}), base::formatPattern(MUI.IAP_PURCHASE_FAILED, 0)},
        {failure(GROUP.USER, TYPE.IN_APP_PURCHASE, ERROR.DUPLICATED_IAP_MESSAGE), ""},
        {pushOf(GROUP.COMMON, TYPE.SERVER_BROADCAST_FREE_TEXT, R"({"message":"Back soon"})"), "Back soon"},
        {broadcastOf(admin, Json::object({{"message", "Play fair"}})), "Play fair"},
        {broadcastOf(admin, Json::object()), ""},
    };
    for (const auto& [message, alert] : cases) {
        deliver(message);
        EXPECT_EQ(takeAlert(), alert) << message.encode();
    }
}

TEST_F(Handlers, WordsFromTheServiceWaitForTheOpenAlertWhileOtherAlertsAreStillDropped)
{
    global().alert->show("Open", {MUI.OK_BUTTON_LABEL});
    deliver(pushOf(GROUP.COMMON, TYPE.SERVER_BROADCAST_FREE_TEXT, R"({"message":"Back soon"})"));
    deliver(broadcastOf(GAME_DATA.BROADCAST_DATA_TYPE.ADMIN_MESSAGE, Json::object({{"message", "Play fair"}})));
    global().alert->show("Dropped", {MUI.OK_BUTTON_LABEL});
    for (const std::string expected : {"Open", "Back soon", "Play fair", ""})
        EXPECT_EQ(takeAlert(), expected);

    // An answer that throws holds up nothing that waits.
    global().alert->show("Throws", {MUI.OK_BUTTON_LABEL},
                         {global().lifetime(), [](int) { throw std::runtime_error("Out of range"); }});
    deliver(pushOf(GROUP.COMMON, TYPE.SERVER_BROADCAST_FREE_TEXT, R"({"message":"Back soon"})"));
    for (const std::string expected : {"Throws", "Back soon", ""})
        EXPECT_EQ(takeAlert(), expected);
    EXPECT_EQ(takeProblems().size(), 1U);
}

TEST_F(Handlers, AWayOnWaitsForTheOpenAlertUnlessItsScreenHasGoneOrItHasStoppedBeingSo)
{
    auto& alert = *global().alert;
    std::vector<std::string> answered;
    const auto note = [&answered](std::string name) {
        return [&answered, name = std::move(name)](int) { answered.push_back(name); };
    };
    base::Lifetime screen;
    alert.show("Open", {MUI.OK_BUTTON_LABEL});
    alert.showInTurn("Leave", {MUI.DISMISS_BUTTON_LABEL}, {global().lifetime(), note("leave")});
    alert.showInTurn("Of a screen that goes", {MUI.DISMISS_BUTTON_LABEL}, {screen, note("gone")});
    alert.showInTurn("No longer so", {MUI.DISMISS_BUTTON_LABEL}, {global().lifetime(), note("withdrawn")});
    alert.showInTurn("Back soon", {MUI.DISMISS_BUTTON_LABEL});
    screen.end();
    alert.withdraw("No longer so");
    EXPECT_TRUE(alert.isAsking("Open"));
    EXPECT_TRUE(alert.isAsking("Back soon"));
    EXPECT_FALSE(alert.isAsking("No longer so"));
    for (const std::string expected : {"Open", "Leave", "Back soon", ""})
        EXPECT_EQ(takeAlert(), expected);
    EXPECT_EQ(answered, std::vector<std::string>{"leave"});
    EXPECT_FALSE(alert.isAsking("Back soon"));
}

TEST_F(Handlers, AFourthBannerIsDropped)
{
    for (int count = 0; count < 4; ++count)
        deliver(broadcastOf(1, Json::object()));
    EXPECT_EQ(bannerCount(), 3);
}

TEST_F(Handlers, AnAchievementIsOfferedInTheUsersNameAndItsPictureGoesToTheFeed)
{
    std::vector<Json> offered;
    global().events.SHOW_ACHIEVEMENT.listen(global().lifetime(),
                                            [&](const auto& shown) { offered.push_back(base::toJson(shown)); });
    deliver(pushOf(GROUP.USER, TYPE.ACHIEVEMENT_SHARING, R"({"achievementType":99})"));
    deliver(pushOf(GROUP.USER, TYPE.ACHIEVEMENT_SHARING, R"({"achievementType":1, "chineseChessLevel":4})"));
    EXPECT_EQ(offered, std::vector{*Json::parse(
                           R"({"username":"lananh", "achievementType":1, "chineseChessLevel":4, "lang":"en"})")});

    for (const auto* button : {"Cancel", "An"}) {
        deliver(
            success(GROUP.COMMON, TYPE.GENERATE_ACHIEVEMENT_SHARING, R"({"achievementType":1, "imagePath":"a.png"})"));
        phone().sheets.choose(button);
    }
    deliver(success(GROUP.COMMON, TYPE.SHARE_END_GAME, R"({"gameId":7, "imagePath":"b.png"})"));
    phone().sheets.choose("An");
    wait(200ms);

    const auto& posts = phone().sandbox.social.posts();
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0].title, MUI.ACHIVEMENT_SHARING_LEVEL_UP_TITLE);
    EXPECT_EQ(posts[0].picture, "http://localhost:8080/a.png");
    EXPECT_EQ(posts[1].link, "http://localhost:8080/#previous-games/7");
}

TEST_F(Handlers, TheHandshakeTellsTheLatestVersionForTheAboutPanel)
{
    deliver(success(GROUP.COMMON, TYPE.REQUEST_TOKEN, R"({"latestClientVersion":"3.7.0"})"));
    EXPECT_EQ(global().cookies.latestVersion, "3.7.0");
}

TEST_F(Handlers, TheServersKeepAliveIsEchoedOnceWithTheToken)
{
    deliver(messageOf(GROUP.COMMON, TYPE.NOOP, CODE.SERVER_REQUEST, ""));
    deliver(success(GROUP.COMMON, TYPE.NOOP));
    ASSERT_EQ(sent(TYPE.NOOP).size(), 1U);
    EXPECT_EQ(sent(TYPE.NOOP)[0].token, global().cookies.token.value());
}

TEST_F(Handlers, AFailedAnswerLeavesTheConversationsAlone)
{
    deliver(success(GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION, R"([{"_id":"a"}])"));
    deliver(failure(GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION, ERROR.INVALID_ACTION));
    EXPECT_EQ(global().conversations.size(), 1U);
    EXPECT_EQ(notices, Notices(2, UserNotice::UPDATE_CONVERSATIONS));
}

TEST_F(Handlers, ANewChatMessageRefreshesTheListUnlessTheChatIsOpen)
{
    struct Empty : engine::Scene {};
    auto& scenes = engine::runtime().scenes();
    scenes.add<Empty>(SCR_GAME_CATEGORY);
    scenes.add<Empty>(SCR_CHAT_CHANNEL);
    scenes.gotoScene(SCR_GAME_CATEGORY);
    global().events.OPEN_CHAT_CHANNEL.listen(global().lifetime(),
                                             [&](const auto&) { scenes.showOverlay(SCR_CHAT_CHANNEL); });

    push(GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE);
    deliver(success(GROUP.CONVERSATION, TYPE.CREATE_CONVERSATION, R"({"_id":"a"})"));
    push(GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE);
    EXPECT_EQ(sent(TYPE.GET_ALL_CONVERSATION).size(), 1U);
}

}  // namespace
}  // namespace core
