/*
 * Signs the user in by password, or by Facebook through the EntranceScene base. The panel's events
 * lead to signIn(), the forgotten-password dialog or registration. signIn() checks and stores the
 * input and then authenticates; a refusal arrives in loginCallback(), while
 * connectedToServerCallback() leads on to the room categories. The panel and the language button
 * live in `content_`, which layOut() rebuilds when the language changes.
 */
#include "scenes/LoginScene.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/util/Sound.h"
#include "protocol/SignIn.h"
#include "scenes/Refusals.h"
#include "scenes/sign_in/Steps.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/ChooseLanguageDialog.h"
#include "views/dialogs/ForgotPasswordDialog.h"
#include "views/dialogs/WaitingDialog.h"
#include "views/sign_in/SignInBackground.h"

namespace scenes {
namespace {

// Only the dialog ends after this time; the sign-in is not cancelled, and a later answer is still
// handled.
constexpr auto longestWait = 3s;

constexpr double languageLift = 20;
constexpr Size arrowSize{12, 6};
constexpr Point arrowOffset{38, 0};
// The width is 2 * 38 + 12 = 88. An arrow centred 38 right of the middle reaches 38 + 6 = 44,
// exactly the button's edge.
constexpr Size languageSize{2 * arrowOffset.x + arrowSize.width, STANDARD_SIZE};

std::string signInFailureText(protocol::Error error)
{
    return base::lookUp<std::string>(error,
                                     {{ERROR.INVALID_USERNAME_OR_PASSWORD, MUI.INVALID_USERNAME_OR_PASSWORD_LABEL},
                                      {ERROR.USER_IS_DISABLED_BY_ADMIN, MUI.USER_IS_DISABLED_BY_ADMIN_LABEL},
                                      {ERROR.USERNAME_PATTERN_ILLEGAL, MUI.USERNAME_PATTERN_ILLEGAL},
                                      {ERROR.MAX_RETRYING_PASSWORD, MUI.MAX_RETRYING_PASSWORD}})
        .value_or(MUI.SERVICE_ERROR_LABEL);
}

void resetCallback(const ServerMessage& message)
{
    if (!message.is(GROUP.USER, TYPE.REQUEST_TO_RESET_PASSWORD))
        return;
    if (message.succeeded()) {
        global().messageBarView->show(MUI.EMAIL_HAS_BEEN_SENT_LABEL);
    } else if (message.failed()) {
        Util::playSound("error.mp3");
        if (message.errorType() == ERROR.EMAIL_NOT_FOUND)
            global().messageBarView->show(MUI.EMAIL_NOT_FOUND_LABEL);
    }
}

}  // namespace

LoginScene::LoginScene() : EntranceScene(core::CloseReason::SignInScreen) {}

void LoginScene::createScene()
{
    EntranceScene::createScene();
    group().add<SignInBackground>();
    // Holds what depends on the language, so that layOut() can clear it without touching the
    // background or an open dialog.
    content_ = &group().addGroup();
    layOut();
}

void LoginScene::layOut()
{
    content_->clear();
    auto& panel = content_->add<LoginPanel>();
    panel.facebookChosen.listen(lifetime(), [this] { signInWithFacebook(); });
    panel.popupEvent.listen(lifetime(), [this](const LoginPanel::Event& event) { onPanelEvent(event); });
    addLanguageButton();
}

void LoginScene::addLanguageButton()
{
    auto& button = content_->add<Button>({.at = {CENTER_X, HEIGHT - languageLift},
                                          .size = languageSize,
                                          .text = MUI.LANGUAGE_LABEL,
                                          .onRelease = [this] { showLanguageDialog(); }});
    button.addImage(getImagePath("arrow_down.png"), arrowSize, arrowOffset);
}

void LoginScene::onPanelEvent(const LoginPanel::Event& event)
{
    using enum LoginPanel::Event::Type;
    switch (event.type) {
    case Login: return signIn(event.data);
    case Reset: return showForgotPasswordDialog();
    case Register: return gotoRegister();
    }
}

void LoginScene::signIn(const Credentials& credentials)
{
    const auto& [username, password] = credentials;
    // The password is not looked at when the username is refused.
    if (!sign_in::acceptUsername(username) || !sign_in::acceptPassword(password))
        return;
    // Has to precede authenticate(), which needs the user's hashedPassword: value() throws if none
    // is stored.
    sign_in::rememberUser(username, password);
    global().suggestUserChangePass = true;
    global().network->authenticate(username, global().user.hashedPassword.value());
    activeWaitingDialog(true);
}

void LoginScene::activeWaitingDialog(bool show)
{
    // Removing first means that there is at most one dialog, even when this is called twice with
    // true; with false, nothing more is done.
    waitingLoginDialog_.remove();
    if (show) {
        waitingLoginDialog_ = group().add<WaitingDialog>();
        // The timer hangs on the dialog's own lifetime, so that the timer of a removed dialog
        // cannot close its successor.
        engine::after(longestWait, waitingLoginDialog_->lifetime(), [this] { activeWaitingDialog(false); });
    }
}

void LoginScene::serverCallback(const ServerMessage& message)
{
    // Each message passes through all three handlers, and each picks out the types it knows.
    EntranceScene::serverCallback(message);
    loginCallback(message);
    resetCallback(message);
}

void LoginScene::loginCallback(const ServerMessage& message)
{
    // A refused password sign-in ends the wait and reports the reason; a refused SOCIAL_AUTH only
    // ends the wait here. Success is not handled in this method, except for SOCIAL_REGISTER, which
    // closes the nickname page.
    if (message.is(GROUP.USER, TYPE.AUTHENTICATE_USER) && message.failed()) {
        activeWaitingDialog(false);
        reportRefusal(signInFailureText(message.errorType()));
    } else if (message.is(GROUP.USER, TYPE.SOCIAL_AUTH) && message.failed()) {
        activeWaitingDialog(false);
    } else if (message.is(GROUP.USER, TYPE.SOCIAL_REGISTER) && message.succeeded()) {
        facebook.closeRegisterSocialNickName();
    }
}

// With a dialog open, the first press removes it and the next one reaches EntranceScene. While the
// nickname page shows, the press goes to EntranceScene at once, even if `dialog_` is set.
void LoginScene::onBackEvent()
{
    // The nickname page comes with an answer, so it may lie over either dialog.
    if (dialog_ && !facebook.isAskingForNickname())
        dialog_.remove();
    else
        EntranceScene::onBackEvent();
}

void LoginScene::connectedToServerCallback()
{
    EntranceScene::connectedToServerCallback();
    gotoCategory();
}

void LoginScene::facebookIsNotActive()
{
    sign_in::forgetPasswordSignIn();
    global().showAlert("Facebook is not actived");
}

void LoginScene::gotoRegister()
{
    gotoScene(SCR_REGISTER, {.effect = Effect::CrossFade});
}

void LoginScene::showForgotPasswordDialog()
{
    using Event = ForgotPasswordDialog::Event;
    auto& dialog = group().add<ForgotPasswordDialog>();
    dialog_ = dialog;
    // Whatever the event, the dialog closes; only Submit sends a request first. The answer is
    // handled by resetCallback(), which needs no dialog, as it reports on the message bar.
    dialog.dialogEvent.listen(lifetime(), [&dialog](const Event& event) {
        if (event.type == Event::Type::Submit) {
            const protocol::PasswordReset request{.email = event.data};
            global().network->httpRequest({GROUP.USER, TYPE.REQUEST_TO_RESET_PASSWORD, request});
        }
        dialog.close();
    });
}

void LoginScene::showLanguageDialog()
{
    hideKeyboard();
    auto& dialog = group().add<ChooseLanguageDialog>();
    dialog_ = dialog;
    dialog.dialogEvent.listen(lifetime(), [this, &dialog](core::Language language) {
        Util::setLanguage(language);
        // Follows setLanguage(), because the panel and the language button are made anew here and
        // the button takes its label as it is built.
        layOut();
        dialog.close();
    });
}

}  // namespace scenes
