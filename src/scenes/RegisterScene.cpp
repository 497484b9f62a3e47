/*
 * Sends the account form by HTTP and, once serverCallback hears that the account exists, signs its
 * user in with the name and hashed password held in global().user. The connection that follows
 * brings connectedToServerCallback, which leaves the user a moment on this screen before the home
 * screen opens. A Facebook login takes its own road and shares only the note that an account was
 * made.
 */
#include "scenes/RegisterScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/records/Storage.h"
#include "protocol/SignIn.h"
#include "scenes/sign_in/Steps.h"
#include "views/sign_in/RegisterPanel.h"
#include "views/sign_in/SignInBackground.h"

namespace scenes {
namespace {

constexpr auto greetingTime = 1500ms;

void createAccount(const Credentials& credentials)
{
    const auto& [username, password] = credentials;
    if (!sign_in::acceptUsername(username) || !sign_in::acceptPassword(password))
        return;
    // Comes before the request, because registerCallback signs in from global().user and not from
    // the answer.
    sign_in::rememberUser(username, password);
    global().suggestUserChangePass = false;

    // The flag is only read here. It is cleared once the server confirms the account, so a refused
    // attempt leaves it as it was for the next one.
    const protocol::Registration form{.lang = core::codeOf(core::currentLanguage()),
                                      .username = username,
                                      .password = password,
                                      .isNewUser = global().bonusNewUser.isNewUser};
    global().network->httpRequest({GROUP.USER, TYPE.CREATE_NEW_USER, form});
}

/// Only a device's first account counts as a new user.
void noteAccountMade()
{
    // The exchange returns the old value, so storage is written only when the flag turns from true
    // to false. A second account finds false and saves nothing.
    if (std::exchange(global().bonusNewUser.isNewUser, false))
        core::saveBonusNewUser();
}

void registerCallback(const ServerMessage& answer)
{
    if (answer.failed()) {
        sign_in::reportRegistrationFailure(answer.errorType());
    } else if (answer.succeeded()) {
        noteAccountMade();
        if (const auto& user = global().user; user.hashedPassword)  // The Facebook button drops it.
            global().network->authenticate(user.username, *user.hashedPassword);
    }
}

}  // namespace

RegisterScene::RegisterScene() : EntranceScene(core::CloseReason::RegistrationScreen) {}

void RegisterScene::createScene()
{
    EntranceScene::createScene();
    auto& background = group().add<SignInBackground>();
    auto& panel = group().add<RegisterPanel>();
    background.keepClearDownTo(panel.y() + panel.bounds().bottom());
    panel.facebookChosen.listen(lifetime(), [this] { signInWithFacebook(); });
    panel.popupEvent.listen(lifetime(), [this](const RegisterPanel::Event& event) {
        if (event.type == RegisterPanel::Event::Type::Register)
            createAccount(event.data);
        else
            gotoLogin();
    });
}

void RegisterScene::serverCallback(const ServerMessage& message)
{
    EntranceScene::serverCallback(message);
    if (message.is(GROUP.USER, TYPE.CREATE_NEW_USER))
        registerCallback(message);
    else if (message.is(GROUP.USER, TYPE.SOCIAL_REGISTER) && message.succeeded())
        noteAccountMade();
}

void RegisterScene::connectedToServerCallback()
{
    EntranceScene::connectedToServerCallback();
    engine::after(greetingTime, lifetime(), [this] { gotoCategory(); });
}

}  // namespace scenes
