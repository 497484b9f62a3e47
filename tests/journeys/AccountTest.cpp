/*
 * Plays through the account overlay as a user would, by tapping pictures and texts and filling in
 * fields, against the local server. The fixture signs in, opens the overlay and offers the two
 * edits, password and phone. The tests then look at three places: what the screen shows, what was
 * sent over the link, and what the global user or the server's account holds afterwards.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Codecs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "scenes/Params.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using base::Json;

class AccountOverlay : public Journey {
protected:
    void open(scenes::AccountInfoParams params = {})
    {
        signIn();
        engine::runtime().scenes().showOverlay(SCR_ACCOUNT_INFO, {.params = params});
        waitScene(SCR_ACCOUNT_INFO);
    }

    // Starts from the information panel, where the first edit button belongs to the password and
    // the second to the profile. It does not wait for an answer, so a caller can send another
    // change at once or check for an error.
    void changePassword(const std::string& current, const std::string& wanted, const std::string& retyped)
    {
        tapPicture("btn_edit.png", 0);
        fill(MUI.CURRENT_PASSWORD_LABEL, current);
        fill(MUI.NEW_PASSWORD_LABEL, wanted);
        fill(MUI.RE_PASSWORD_LABEL, retyped);
        tapText(MUI.CHANGE_BUTTON_LABEL, 0);
    }

    void changePhone(const std::string& phone)
    {
        tapPicture("btn_edit.png", 1);
        fill(MUI.PHONE_LABEL, phone);
        tapText(MUI.CHANGE_BUTTON_LABEL);
    }
};

TEST_F(AccountOverlay, NewPasswordThenOnlyThePhoneKeepsTheNameAndRenewsWithTheNewHash)
{
    account("lananh").details.fullname = "Nguyễn Lan Anh";
    open();

    // The password is confirmed only after the second change has been sent. It is weak, which this editor allows.
    link().latency = 700ms;
    changePassword(password, "abcdef", "abcdef");
    changePhone("0912345678");
    // The old hash shows that the first change is still unanswered at this point; otherwise the
    // test would not cover the overlap.
    ASSERT_EQ(global().user.hashedPassword, engine::md5Hex(password));
    // The name goes along although only the phone was edited, and the request holds no password.
    EXPECT_EQ(lastSent(TYPE.UPDATE_PROFILE).data,
              Json::object({{"fullname", "Nguyễn Lan Anh"}, {"phone", "0912345678"}, {"userId", ""}}));
    expectText("0912345678");
    expectText("Nguyễn Lan Anh");

    link().latency = {};
    stop();
    // Without a valid token the next start has to sign in with the stored hash, which reveals
    // whether the old or the new one was kept. The log is cleared so that lastSent cannot find an
    // earlier sign-in.
    account("lananh").revokeToken();
    link().clearLog();
    start();
    waitScene(SCR_GAME_CATEGORY);
    EXPECT_EQ(lastSent(TYPE.AUTHENTICATE_USER).data["hashedPassword"], Json(engine::md5Hex("abcdef")));
}

TEST_F(AccountOverlay, OverTheLobbyWhichFetchesNoProfileASecondChangeKeepsTheFirst)
{
    open();
    engine::runtime().scenes().gotoScene(SCR_CHINESE_CHESS_LOBBY);
    engine::runtime().scenes().showOverlay(SCR_ACCOUNT_INFO);
    changePhone("0912345678");
    expectText("0912345678");

    tapPicture("btn_edit.png", 1);
    fill(MUI.FULL_NAME_LABEL, "Lan Anh");
    tapText(MUI.CHANGE_BUTTON_LABEL);
    expectText("Lan Anh");
    // The second edit touched only the name, so the phone on the server proves that no outdated
    // value was sent along with it.
    EXPECT_EQ(account("lananh").details.phone, "0912345678");
}

TEST_F(AccountOverlay, AWrongCurrentPasswordIsToldAndChangesNothing)
{
    open();
    changePassword("not-mine", "Bamboo-1357", "Bamboo-1357");
    expectText(MUI.CURRENT_PASSWORD_IS_INVALID_LABEL);
    EXPECT_EQ(global().user.hashedPassword, engine::md5Hex(password));
}

TEST_F(AccountOverlay, TheRetypedPasswordMustBeExactlyTheNewOne)
{
    open();
    // One differs from the new password by a space in the middle, the other is only its beginning,
    // so neither a loose comparison nor one of the first letters would do.
    for (const char* retyped : {"Bamboo 1357", "Bamb"}) {
        changePassword(password, "Bamboo1357", retyped);
        expectText(MUI.PASSWORD_NOT_MATCH_LABEL);
        tapText(MUI.OK_BUTTON_LABEL);
        // Leaves the editor, because the next round looks for the edit button on the panel again.
        tapPicture("btn_left_arrow.png");
    }
    EXPECT_TRUE(sent(TYPE.UPDATE_PROFILE).empty());
}

TEST_F(AccountOverlay, OpenedOnTheEditorItLeadsBackThroughTheInformationPanel)
{
    open({.isShowEditAccountInfo = true});
    expectText(MUI.CHANGE_PASSWORD_TITLE_LABEL);
    tapPicture("btn_left_arrow.png");
    expectText("1/3/2026");
    tapPicture("btn_left_arrow.png");
    waitUntil([] { return scene() == SCR_GAME_CATEGORY; });
}

TEST_F(AccountOverlay, LinksFacebookOnceTheServerAgrees)
{
    bool isTaken = true;
    // The handler reads isTaken by reference at each request, so setting it to false below turns
    // the refusal into a success without a new handler.
    server().handle(GROUP.USER, {{TYPE.ASSOCIATE_SOCIAL_ACCOUNT, [&](const local_server::Request& request) {
                                      isTaken ? request.fail(ERROR.VALIDATION_FAILED) : request.succeed();
                                  }}});
    open();
    const auto linkExpecting = [this](const std::string& alert) {
        phone().sheets.choose("An");
        tapText(MUI.FACEBOOK_ASSOCIATE_LABEL);
        expectText(alert);
        tapText("OK");
    };

    linkExpecting(MUI.ASSOCIATE_SOCIAL_ACCOUNT_FAILED_EXISTING_ACCOUNT);
    EXPECT_EQ(
        lastSent(TYPE.ASSOCIATE_SOCIAL_ACCOUNT).data,
        Json::object(
            {{"fbAccessToken", "sandbox-1001"}, {"username", "lananh"}, {"hashedPassword", engine::md5Hex(password)}}));
    isTaken = false;
    linkExpecting(MUI.ASSOCIATE_SOCIAL_ACCOUNT_SUCCESSFULLY);
    // Once linked, the offer to link disappears, and the access token is not kept in the global
    // user.
    expectNoText(MUI.FACEBOOK_ASSOCIATE_LABEL);
    EXPECT_FALSE(global().user.fbAccessToken);
}

}  // namespace
