/*
 * Runs the application against a simulated phone and server link and checks what leaves it: files,
 * messages, printed lines, alerts and sound. The tests act through global(), phone() and link(),
 * usually sign in first, and let queued work and timers run with wait before reading what was
 * recorded. The listeners belong to the current run, while the recorded lists belong to the
 * fixture, so a test can still read them after a restart or a stop.
 */
#include "ServiceTest.h"
#include "core/Alert.h"
#include "core/Media.h"
#include "core/PushRegistration.h"
#include "engine/SceneManager.h"

namespace core {
namespace {

using App = ServiceTest;

// The exception is thrown inside the runtime's handle, so it takes the path of an error that
// escapes an event handler and does not end the test. Each call adds one to what takeProblems
// returns, and the tests that use it collect that count.
void throwInAnEvent(const std::string& text)
{
    engine::runtime().handle([&] { throw std::runtime_error(text); });
}

TEST_F(App, StartsOnTheSplashScreenWhateverTheRecordFilesHold)
{
    struct Splash : engine::Scene {};
    engine::runtime().scenes().add<Splash>(SCR_SPLASH);
    // Among the contents are a cut-off object, an array where an object belongs, and an object
    // whose fields have the wrong types. Each one is written to all five files before a start.
    for (const auto* content : {"", "{\"money\":12", "[1]", R"({"money":"much", "language":7, "gameSettings":[]})"}) {
        for (const auto* file : {"user.dat", "cookies.dat", "settings.dat", "message.dat", "BonusNewUser.dat"})
            phone().files.write(file, content);
        // The 5 is a marker: without it, the 0 expected below could simply be left over from
        // before the start.
        global().user.money = 5;
        // With the scenes closed first, finding SCR_SPLASH proves that this start opened it, not
        // an earlier round of the loop.
        engine::runtime().scenes().closeAll();
        engine::runtime().notify(engine::SystemEvent::Start);

        EXPECT_EQ(scene(), SCR_SPLASH) << content;
        EXPECT_EQ(global().user.money, 0) << content;
        EXPECT_FALSE(global().cookies.settingsOf(GAME_ID::CHINESE_CHESS).bet.empty()) << content;
        EXPECT_FALSE(MUI.OK_BUTTON_LABEL.empty()) << content;
    }
}

TEST_F(App, SavesBeforeScreensHearOfASuspendAndLoadsAgainOnResume)
{
    std::string storedAtNotice;
    base::Lifetime lifetime;
    // The callback reads the file while the notice is being given, so it sees what was stored at
    // that moment. If saving came after the notice, 4321 would be missing here.
    global().notice->addCallback(lifetime, [&](const Notice& notice) {
        if (notice == ApplicationNotice::SUSPEND)
            storedAtNotice = phone().files.read("user.dat").value_or("");
    });
    global().user.money = 4321;
    global().chineseChessCache.timeIndex = 3;
    suspend();
    // Only a reload can bring 4321 back over this 1. The timeIndex is left alone, so its check
    // shows that the reload does not lose it.
    global().user.money = 1;
    resume();

    EXPECT_NE(storedAtNotice.find("4321"), std::string::npos);
    EXPECT_EQ(global().user.money, 4321);
    EXPECT_EQ(global().chineseChessCache.timeIndex, 3);
}

// The changed setting has to pass through storage to reach the new run. The printed list holds
// what the old run said from listen to its end, so the close must appear there exactly once and
// with nothing beside it.
TEST_F(App, SavesAndHangsUpOnExit)
{
    signInAndListen();
    global().settings.music = false;
    restart();
    EXPECT_FALSE(global().settings.music);
    EXPECT_EQ(printed, std::vector<std::string>{"NetworkUtil:tcpClose:9"});
}

TEST_F(App, NoSecretReachesAFileALogATagOrAnErrorReport)
{
    signInAndListen();
    auto& user = global().user;
    user.password = password;
    user.fbAccessToken = "secret-facebook";
    global().cookies.chineseChess.password = "secret-table";
    // The sign-in took place before the recorders were attached. Closing and authenticating again
    // brings the credentials through the log that is searched.
    global().network->tcpClose(CloseReason::SignInScreen);
    global().network->authenticate(user.username, user.hashedPassword.value());
    wait(1s);
    // These are copies, so they outlast the run that stop ends. The last entry is the shared
    // beginning of the access token, the table password, the new password, the card and the
    // receipt, so one search covers all five.
    const std::string secrets[] = {global().cookies.token.value(), *user.hashedPassword, password, "secret-"};

    phone().sheets.choose("Allow");
    deliver(success(GROUP.USER, TYPE.GET_PROFILE));
    deliver(messageOf(GROUP.USER, TYPE.UPDATE_PROFILE, CODE.FAILED_REQUEST, R"({"newPassword":"secret-new"})"));
    global().network->tcpSend({GROUP.USER, TYPE.PURCHASE_RUBY_CARD, Json::object({{"code", "secret-card"}})});
    global().network->httpRequest({GROUP.USER, TYPE.IN_APP_PURCHASE, Json::object({{"receipt", "secret-receipt"}})});
    throwInAnEvent(secrets[0] + secrets[1] + secrets[2] + *user.fbAccessToken);

    // The report and the tags are taken while the run is alive. The files are read after stop, so
    // what is saved on exit is searched too.
    auto exposed = lastSent(TYPE.SEND_FEEDBACK_EMAIL).data.dump() + base::toJson(phone().sandbox.push.tags()).dump();
    stop();
    for (const auto& name : phone().files.list())
        exposed += phone().files.read(name).value();
    exposed += logged + base::toJson(printed).dump();

    // Finding no secret in an empty text would prove nothing, so traces of the expected sources
    // must be there first.
    for (const auto* source : {"httpRequest:", "httpResponse:", "tcpSent:", "message:", "__", "gameItems"})
        EXPECT_NE(exposed.find(source), std::string::npos) << source;
    for (const auto& secret : secrets)
        EXPECT_EQ(exposed.find(secret), std::string::npos) << secret;
    EXPECT_EQ(takeProblems().size(), 1U);
}

TEST_F(App, ReportsAnUnhandledErrorOnceWhileItKeepsRecurring)
{
    phone().device.given.platformName = "Android";
    // The report shows 2.3 as "3 inches": the width is rounded up, where the nearest whole number
    // would be 2.
    phone().device.given.widthInInches = 2.3;
    signInAndListen();
    global().user.email = "lananh@example.com";
    throwInAnEvent("Out of range");
    throwInAnEvent("Out of range");
    wait(500ms);

    // Two equal errors in quick succession make one mail. The third, thrown after the 500 ms wait,
    // makes the second mail, while takeProblems still counts all three.
    ASSERT_EQ(sent(TYPE.SEND_FEEDBACK_EMAIL).size(), 1U);
    auto report = lastSent(TYPE.SEND_FEEDBACK_EMAIL).data;
    EXPECT_TRUE(report["content"].asString()->starts_with(MUI.ERROR_DETAIL + "\nOut of range"));
    // The trace is replaced by a fixed text once its beginning is checked, so the whole report can
    // be compared and an added or missing field fails the test.
    report.set("content", Json("the error and its trace"));
    auto expected = *Json::parse(R"({"browserInfo":"","browserPlatform":"","content":"the error and its trace",
        "screenHeight":0,"screenWidth":0,"username":"lananh","osVersion":"1.0","appVersion":"1.2.3",
        "deviceWidth":"3 inches","deviceHeight":"0 inches","device":"x86_64-Test phone-Android",
        "platformBuild":"test-build","from":"lananh@example.com"})");
    expected.set("subject", Json("Runtime error (1.2.3):" + MUI.ERROR_DETAIL));
    EXPECT_EQ(report, expected);

    throwInAnEvent("Out of range");
    wait(500ms);
    EXPECT_EQ(sent(TYPE.SEND_FEEDBACK_EMAIL).size(), 2U);
    EXPECT_EQ(takeProblems().size(), 3U);
}

TEST_F(App, RegistersForPushesWithTheProfileAndWithdrawsOnceOnAForcedLogOff)
{
    signInAndListen();
    phone().sheets.choose("Allow");
    deliver(success(GROUP.USER, TYPE.GET_PROFILE));
    EXPECT_EQ(lastSent(TYPE.UPDATE_NOTIFICATION_DEVICE).data,
              Json::parse(R"({"deviceId":"sandbox-device", "isVelmarind":true})"));
    EXPECT_EQ(phone().sandbox.push.tags().at("username"), "lananh");
    EXPECT_EQ(phone().sandbox.push.tags().at("hashedPassword"), "__");

    // The forced log-off already withdraws the registration. The explicit call after it must not
    // send a second request, hence the single message expected below.
    push(GROUP.USER, TYPE.LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION);
    withdrawPushRegistration();
    wait(300ms);
    EXPECT_EQ(notices, Notices{UserNotice::LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION});
    EXPECT_FALSE(global().network->isExistingSocket());
    ASSERT_EQ(sent(TYPE.OFF_NOTIFICATION_DEVICE).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.OFF_NOTIFICATION_DEVICE).data, Json::parse(R"({"deviceId":"sandbox-device"})"));
}

TEST_F(App, AnAlertIsDroppedUntilTheOneBeforeHasBeenAnswered)
{
    auto& alert = *global().alert;
    int pressed = 0;
    // Buttons are numbered from 1, so "Yes" reports 2. The alert shown from inside the callback is
    // dropped as well, because the first one still counts as open while its answer is handled.
    alert.show("First", {{"No", "Yes"}, 2}, {global().lifetime(), [&](int button) {
                                                 pressed = button;
                                                 alert.show("From the answer", {"OK"});
                                             }});
    alert.show("Second", {"OK"});
    tapText("Yes");
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(texts(), std::vector<std::string>{});

    {
        // The lifetime ends with this block, before OK is tapped. The alert can still be answered
        // and makes room for the next, but its callback is not run: pressed stays 2 instead of
        // becoming 1.
        const base::Lifetime screen;
        alert.show("Of a screen that is gone", {"OK"}, {screen, [&](int button) { pressed = button; }});
    }
    tapText("OK");
    alert.show("Next", {"OK"});
    expectText("Next");
    EXPECT_EQ(pressed, 2);
    // The three sounds are for "First", the alert of the gone screen and "Next"; the two dropped
    // alerts are silent.
    EXPECT_EQ(phone().sound.timesPlayed("alert.mp3"), 3);
}

TEST_F(App, PassesOnTheStatesOfARewardedVideo)
{
    using enum VungleState;
    wait(100ms);
    std::vector<VungleState> states;
    base::Lifetime lifetime;
    global().vungleCallBackEvent.listen(lifetime, [&](VungleState state) { states.push_back(state); });
    // "Fail" yields WILL_NOT_PLAY alone and "Watch" the other three states. One list collects both
    // rounds, so the order is checked too.
    for (const auto* outcome : {"Fail", "Watch"}) {
        global().platform.ads.showVideo("lananh");
        phone().sheets.choose(outcome);
        wait(100ms);
    }
    EXPECT_EQ(states, (std::vector{WILL_NOT_PLAY, WILL_PLAY, PLAY_COMPLETE, PLAY_RESUME_APP}));
}

TEST_F(App, MusicChangesOnlyAfterAStop)
{
    auto& media = *global().media;
    media.playChineseMusic();
    // While music plays, a request for another piece is ignored, so the first file stays until
    // stopMusic.
    media.playGomokuMusic();
    EXPECT_EQ(phone().sound.music, "background.mp3");
    media.stopMusic();
    media.playGomokuMusic();
    EXPECT_EQ(phone().sound.music, "gomoku_background.mp3");
}

}  // namespace
}  // namespace core
