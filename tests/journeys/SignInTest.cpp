/*
 * Drives the sign-in and registration screens from a fresh install and checks what the forms send,
 * how refusals are told and what is kept for the next start. The helpers find a field by the text
 * it shows, press the button and return without awaiting an answer, so tests wait for a text or a
 * scene next. They then look at the requests sent, the stored credentials, the open sockets or the
 * sounds played. Facebook takes its own path: a sheet, an authentication, and for a new user a
 * nickname and a registration. A second fixture starts the client on a platform without Facebook.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Codecs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "platform/desktop/Unavailable.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using base::Json;

/// Starts on the sign-in screen of a fresh install.
class SignIn : public Journey {
protected:
    void SetUp() override { waitScene(SCR_LOGIN); }

    /// Fills in a form that is still empty, and presses its button.
    void submit(const std::string& name, const std::string& secret)
    {
        // An empty field shows its label. Once it has content, it must be addressed by that
        // content instead.
        fill(MUI.USERNAME_LABEL, name);
        // Return moves on to the password field, which is why the secret can be typed without
        // naming a field.
        pressReturn();
        type(secret);
        tapText(scene() == SCR_LOGIN ? MUI.LOGIN_BUTTON_LABEL : MUI.ENTER_GAME_BUTTON_LABEL);
    }

    // Also used to open the current screen again, which gives the loops over cases an empty form
    // each time.
    void open(const char* screen)
    {
        engine::runtime().scenes().gotoScene(screen);
        waitScene(screen);
    }

    void useFacebook(const std::string& who)
    {
        // Chosen before the tap, so that the answer is ready when the sheet appears.
        phone().sheets.choose(who);
        tapPicture("btn_facebook.png");
    }

    // The first argument is what the field shows at the moment: its label at first, then the
    // nickname that was refused.
    void chooseNickname(std::string_view shown, const std::string& nickname)
    {
        fill(shown, nickname);
        tapText(MUI.ENTER_GAME_BUTTON_LABEL);
    }

    // Revokes the token while the client is stopped, so the stored one no longer works at the next
    // start. The client then has to get in with a single Facebook authentication and without a
    // password request. Clearing the log keeps earlier requests out of the count.
    void expectSilentRenewalWithFacebook(const std::string& username)
    {
        stop();
        account(username).revokeToken();
        link().clearLog();
        start();
        waitScene(SCR_GAME_CATEGORY);
        EXPECT_EQ(global().user.username, username);
        EXPECT_EQ(sent(TYPE.SOCIAL_AUTH).size(), 1U);
        EXPECT_TRUE(sent(TYPE.AUTHENTICATE_USER).empty());
    }

    [[nodiscard]] int errorSounds() { return phone().sound.timesPlayed("error.mp3"); }
    [[nodiscard]] static bool isWaiting() { return showsPicture("icon_loading.png"); }
};

TEST_F(SignIn, ANewPlayerRegistersReachesHomeAndIsStillSignedInAtTheNextStart)
{
    tapText(MUI.REGISTER_TITLE);
    waitScene(SCR_REGISTER);
    submit("lananh", password);

    expectText("lananh " + MUI.HAS_LOGGED_IN_LABEL);
    // The greeting is shown while the registration screen is still up; home follows by itself.
    EXPECT_EQ(scene(), SCR_REGISTER);
    // Compares the whole object, so an additional field would fail as well.
    EXPECT_EQ(lastSent(TYPE.CREATE_NEW_USER).data,
              Json::parse(R"({"lang":"en","username":"lananh","password":"lotus-2468","isNewUser":true})"));
    waitScene(SCR_GAME_CATEGORY);
    expectText(MUI.HINT_RANKING);
    for (const std::string entry : {"beginner", "amateur", "professional", "tournament_category"})
        expectPicture("btn_" + entry + "_en.png");

    link().clearLog();
    restart();
    waitScene(SCR_GAME_CATEGORY);
    // The kept token is enough at the second start, so no password request may go out.
    EXPECT_TRUE(sent(TYPE.AUTHENTICATE_USER).empty());
    EXPECT_EQ(global().cookies.timesNotificateVipFeature, 2);

    open(SCR_REGISTER);
    submit("minhquan", password);
    // The flag describes the install, not the account: "minhquan" is a new name, but this install
    // has registered a player before.
    EXPECT_EQ(lastSent(TYPE.CREATE_NEW_USER).data["isNewUser"], Json(false));
}

TEST_F(SignIn, AWrongPasswordShowsItsTextWithTheErrorSoundAndCanBeCorrected)
{
    account("lananh");
    // The right password without its last character.
    submit("lananh", "lotus-246");
    expectText(MUI.INVALID_USERNAME_OR_PASSWORD_LABEL);
    EXPECT_EQ(errorSounds(), 1);
    EXPECT_FALSE(isWaiting());

    // Writes the same name again just to reach the form. Return then moves to the password field,
    // which still holds "lotus-246", and the added "8" completes it.
    fill("lananh", "lananh");
    pressReturn();
    type("8");
    tapText(MUI.LOGIN_BUTTON_LABEL);

    waitScene(SCR_GAME_CATEGORY);
    // What is stored is the MD5 digest of the completed password, not its text.
    EXPECT_EQ(phone().credentials.secrets["hashedPassword"], engine::md5Hex(password));
}

TEST_F(SignIn, EachRefusalHasItsText)
{
    const std::tuple<const char*, protocol::Type, protocol::Error, std::string> cases[] = {
        {SCR_LOGIN, TYPE.AUTHENTICATE_USER, ERROR.USER_IS_DISABLED_BY_ADMIN, MUI.USER_IS_DISABLED_BY_ADMIN_LABEL},
        {SCR_LOGIN, TYPE.AUTHENTICATE_USER, ERROR.MAX_RETRYING_PASSWORD, MUI.MAX_RETRYING_PASSWORD},
        {SCR_LOGIN, TYPE.AUTHENTICATE_USER, ERROR.SERVER_SYSTEM_ERROR, MUI.SERVICE_ERROR_LABEL},
        {SCR_REGISTER, TYPE.CREATE_NEW_USER, ERROR.NO_SPACE_IN_USERNAME, MUI.NO_SPACE_IN_USERNAME_LABEL},
        {SCR_REGISTER, TYPE.CREATE_NEW_USER, ERROR.UNKNOWN_ACCOUNT, MUI.SERVICE_ERROR_LABEL},
    };
    for (const auto& [screen, request, error, text] : cases) {
        const auto refuse = [refusal = error](const local_server::Request& asked) { asked.fail(refusal); };
        // Replaces the server's handler with one that fails with this case's error. Access is open
        // to anyone, since nobody is signed in yet. The lambda holds its own copy of the error and
        // so does not depend on the loop's variables.
        server().handle(GROUP.USER, {{request, refuse, local_server::Access::Anyone}});
        // Without this, sounds of earlier cases would add to the count of one expected below.
        phone().sound.effects.clear();
        open(screen);

        // The blanks must be sent as typed and still stand in the form after the refusal.
        submit(" lan anh", password);

        expectText(text);
        expectText(" lan anh");
        EXPECT_EQ(lastSent(request).data["username"], Json(" lan anh"));
        EXPECT_EQ(errorSounds(), 1) << text;
    }
}

TEST_F(SignIn, AFaultyFormIsExplainedAndNotSent)
{
    // "Đức" has three letters but at least six bytes in UTF-8, as many as the accepted "lananh",
    // so it is refused only when letters are counted. "thirteenchars" lies just above the upper
    // limit.
    const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
        {SCR_LOGIN, "", "", MUI.PLEASE_INPUT_USERNAME_LABEL},
        {SCR_LOGIN, "Đức", password, MUI.USERNAME_LENGTH_IS_NOT_CORRECT_LABEL},
        {SCR_LOGIN, "lananh", "", MUI.PLEASE_INPUT_PASSWORD_LABEL},
        {SCR_LOGIN, "lananh", "lotus", MUI.PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL},
        {SCR_REGISTER, "thirteenchars", password, MUI.USERNAME_LENGTH_IS_NOT_CORRECT_LABEL},
        {SCR_REGISTER, "lananh", "lotus", MUI.PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL},
        {SCR_REGISTER, "     ", password, MUI.WARNING_INPUT_USERNAME_PASS_LABEL},
        {SCR_REGISTER, "lananh", "lan anh", MUI.WARNING_LABEL},
    };
    for (const auto& [screen, name, secret, text] : cases) {
        open(screen);
        submit(name, secret);
        expectText(text);
        // Some of these faults come up as an alert, which has to be answered before the next
        // screen opens; the others are texts on the form.
        if (shows(MUI.WARNING_LABEL))
            tapText(MUI.OK_BUTTON_LABEL);
    }

    EXPECT_TRUE(sent(TYPE.AUTHENTICATE_USER).empty());
    EXPECT_TRUE(sent(TYPE.CREATE_NEW_USER).empty());
    // Faults found before sending are silent, unlike a refusal from the server.
    EXPECT_EQ(errorSounds(), 0);
}

TEST_F(SignIn, AnUnansweredAttemptBlocksTheButtonForThreeSeconds)
{
    // The request is lost on its way, so no answer can end the wait early.
    link().loseSent(TYPE.AUTHENTICATE_USER);
    submit("lananh", password);
    // A second tap during the wait must send nothing, which the single request in the log
    // confirms.
    tap(boxOfText(MUI.LOGIN_BUTTON_LABEL).center());
    wait(2s);
    EXPECT_TRUE(isWaiting());

    wait(1s);

    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(sent(TYPE.AUTHENTICATE_USER).size(), 1U);
}

TEST_F(SignIn, ASecondAttemptBlocksTheButtonForItsOwnThreeSeconds)
{
    submit("lananh", password);
    expectText(MUI.INVALID_USERNAME_OR_PASSWORD_LABEL);
    // The second attempt starts about 1.5 seconds after the first. The check comes 2 seconds
    // later, at 3.5 seconds: past the first attempt's three seconds but within the second's. A
    // timer left over from the first would already have freed the button.
    wait(1500ms);

    link().loseSent(TYPE.AUTHENTICATE_USER);
    tapText(MUI.LOGIN_BUTTON_LABEL);
    wait(2s);

    EXPECT_TRUE(isWaiting());
}

TEST_F(SignIn, LeavingTheRegistrationDuringItsGreetingStaysSignedOut)
{
    open(SCR_REGISTER);
    submit("lananh", password);
    expectText(MUI.HAS_LOGGED_IN_LABEL);

    tapText(MUI.BACK_TO_LOGIN);
    // Long enough for the interrupted greeting to have led home, had leaving the screen not called
    // it off.
    wait(8s);

    EXPECT_EQ(scene(), SCR_LOGIN);
    EXPECT_EQ(link().openSockets(), 0);
    EXPECT_FALSE(global().cookies.token);
    press(engine::Key::Back);
    EXPECT_TRUE(engine::runtime().isExitRequested());
}

TEST_F(SignIn, ASignInElsewhereBringsThisScreenBackWithAnAlertAndNoSecretKept)
{
    account("lananh");
    submit("lananh", password);
    waitScene(SCR_GAME_CATEGORY);

    const auto credentials = Json::object({{"username", "lananh"}, {"hashedPassword", engine::md5Hex(password)}});
    const protocol::Envelope elsewhere{.group = GROUP.USER, .type = TYPE.AUTHENTICATE_USER, .data = credentials};
    // Goes straight to the server, so this client learns of the other sign-in from the server
    // alone.
    server().serve({"POST", "/api", elsewhere.encode()});

    waitScene(SCR_LOGIN);
    expectText(MUI.LOGOFF_BY_SAME_ACCOUNT_IS_LOGGING_LABEL);
    EXPECT_TRUE(phone().credentials.secrets.empty());
    EXPECT_FALSE(global().user.password);
    // Gives the client time to reconnect, which it must not do.
    wait(8s);
    EXPECT_EQ(link().openSockets(), 0);
}

TEST_F(SignIn, ANewFacebookUserChoosesAFreeNicknameAndIsRenewedSilently)
{
    // Takes the nickname that is tried further below.
    account("lananh");
    useFacebook("An");
    chooseNickname(MUI.FACEBOOK_ENTER_NICK_LABEL, "Anh");
    expectText(MUI.USERNAME_LENGTH_IS_NOT_CORRECT_LABEL);
    chooseNickname("Anh", "lananh");
    expectText(MUI.EXISTING_ACCOUNT_LABEL);
    // Just the server's refusal is heard; the nickname that was too short made no sound.
    EXPECT_EQ(errorSounds(), 1);

    chooseNickname("lananh", "annguyen");

    waitScene(SCR_GAME_CATEGORY);
    EXPECT_EQ(lastSent(TYPE.SOCIAL_REGISTER).data,
              Json::parse(R"({"lang":"en","username":"annguyen","fbAccessToken":"sandbox-1001"})"));
    // The last authentication carries the token alone, while the first also described the device.
    // The two checks thus show that the client authenticates again after registering.
    EXPECT_EQ(lastSent(TYPE.SOCIAL_AUTH).data, Json::parse(R"({"lang":"en","fbAccessToken":"sandbox-1001"})"));
    EXPECT_TRUE(sent(TYPE.SOCIAL_AUTH).front().data["clientDevice"].isObject());
    EXPECT_TRUE(global().bonusNewUser.isNewUser);
    expectSilentRenewalWithFacebook("annguyen");
}

TEST_F(SignIn, FacebookOnTheRegistrationScreenDropsAnEarlierPassword)
{
    account("lananh");
    open(SCR_REGISTER);
    submit("lananh", password);
    // The form has sent a password by now, and that password must not be used later.
    expectText(MUI.EXISTING_ACCOUNT_LABEL);

    useFacebook("Binh");
    chooseNickname(MUI.FACEBOOK_ENTER_NICK_LABEL, "binhtran");

    waitScene(SCR_GAME_CATEGORY);
    EXPECT_FALSE(global().bonusNewUser.isNewUser);
    // A password kept from the refused attempt would show up here as a password request at the
    // next start.
    expectSilentRenewalWithFacebook("binhtran");
}

TEST_F(SignIn, FacebookCanBeLeftAtEachStepAndARefusalIsToldWithoutASound)
{
    useFacebook("Cancel");
    wait(1s);
    EXPECT_TRUE(sent(TYPE.SOCIAL_AUTH).empty());

    useFacebook("An");
    tapPicture("btn_left_arrow.png");
    expectText(MUI.USERNAME_LABEL);
    EXPECT_TRUE(sent(TYPE.SOCIAL_REGISTER).empty());

    // Ties the account to the user "An" of the sheet, whose token ends in the same number, so that
    // disabling it makes the server refuse this sign-in.
    account("annguyen").details.fbUserID = "1001";
    console("disable annguyen");
    useFacebook("An");
    expectText(MUI.SERVICE_ERROR_LABEL);
    EXPECT_EQ(errorSounds(), 0);
}

TEST_F(SignIn, AResetRequestShowsItsAnswer)
{
    const auto requestReset = [&](const std::string& email) {
        tapPicture("btn_question.png");
        fill(MUI.RECOVERY_EMAIL_LABEL, email);
        tapText(MUI.GET_PASSWORD_BUTTON_LABEL);
        // The sign-in form is back right after the tap, before the answer is awaited.
        EXPECT_TRUE(shows(MUI.LOGIN_BUTTON_LABEL));
    };
    account("lananh").details.email = "lan@mail.example";

    requestReset("lan@mail.example");
    expectText(MUI.EMAIL_HAS_BEEN_SENT_LABEL);
    EXPECT_EQ(errorSounds(), 0);

    requestReset("nobody");
    expectText(MUI.EMAIL_NOT_FOUND_LABEL);
    EXPECT_EQ(errorSounds(), 1);

    tapPicture("btn_question.png");
    tapText(MUI.EXIT_BUTTON_LABEL);
    expectText(MUI.LOGIN_BUTTON_LABEL);
    // Leaving through the exit button sent nothing, so the two requests above are all there is.
    EXPECT_EQ(sent(TYPE.REQUEST_TO_RESET_PASSWORD).size(), 2U);
}

TEST_F(SignIn, TheBackKeyClosesWhatIsOpenBeforeItEndsTheApp)
{
    const auto expectBackToClose = [this](const std::string& text) {
        expectText(text);
        press(engine::Key::Back);
        expectNoText(text);
        EXPECT_FALSE(engine::runtime().isExitRequested()) << text;
    };
    tapPicture("btn_question.png");
    expectBackToClose(MUI.RECOVERY_EMAIL_LABEL);
    tapText(MUI.LANGUAGE_LABEL);
    expectBackToClose(MUI.VIETNAMESE_LABEL);
    for (const char* screen : {SCR_LOGIN, SCR_REGISTER}) {
        open(screen);
        useFacebook("An");
        expectBackToClose(MUI.FACEBOOK_ENTER_NICK_LABEL);
    }

    // The loop ends on the registration screen, so Back ends the app from there too once nothing
    // is open.
    press(engine::Key::Back);
    EXPECT_TRUE(engine::runtime().isExitRequested());
}

TEST_F(SignIn, AnotherLanguageRedrawsTheScreenWithEmptyFields)
{
    fill(MUI.USERNAME_LABEL, "lananh");
    tapText(MUI.LANGUAGE_LABEL);
    tapText(MUI.VIETNAMESE_LABEL);
    // Written out because MUI follows the current language, so its labels would match whether or
    // not the right language came up.
    for (const char* text : {"Tên đăng nhập", "Ngôn ngữ", "--Không cần nhớ mật khẩu--"})
        expectText(text);
    expectNoText("lananh");

    tapText(MUI.LANGUAGE_LABEL);
    tapText(MUI.CHINESE_LABEL);
    expectText("--无需记住密码--");
}

TEST_F(SignIn, TheLanguageChooserKeepsTheTokenUntilItLeadsHere)
{
    signIn();
    open(SCR_LANGUAGE);
    wait(6s);
    // The chooser drops the connection but keeps the token.
    EXPECT_EQ(link().openSockets(), 0);
    EXPECT_TRUE(global().cookies.token);

    tapText(MUI.VIETNAMESE_LABEL);

    waitScene(SCR_LOGIN);
    expectText("Tên đăng nhập");
}

// Starts the client with the services of the test phone, except for the social one, which is
// replaced by an implementation that offers none.
class WithoutFacebook : public ViewTest {
protected:
    WithoutFacebook() : ViewTest(launch, {}) {}

private:
    static std::shared_ptr<void> launch(const platform::Platform& phone)
    {
        // Static, so that it outlives this call and stays there for the running client.
        static platform::desktop::NoSocial none(rig::post);
        // The services are given by position, so their order has to follow the members of the
        // platform type.
        return rig::launch<scenes::Client>({phone.files, phone.credentials, phone.sockets, phone.http, phone.loopback,
                                            phone.sound, phone.device, phone.photos, phone.webView, phone.store,
                                            phone.ads, phone.push, phone.sms, none});
    }
};

TEST_F(WithoutFacebook, OnlyTheSignInScreenSaysSo)
{
    waitScene(SCR_LOGIN);
    tapPicture("btn_facebook.png");
    expectText("Facebook is not actived");
    tapText("OK");

    tapText(MUI.REGISTER_TITLE);
    waitScene(SCR_REGISTER);
    tapPicture("btn_facebook.png");
    // The same button gives no such message on the registration screen.
    EXPECT_FALSE(shows("Facebook is not actived"));
}

}  // namespace
