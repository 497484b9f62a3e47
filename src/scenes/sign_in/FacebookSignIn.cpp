/*
 * Signs in with an access token from the platform's Facebook login, and registers the user first
 * if the server does not know the account. `start` leads to `facebookListener`, which sends the
 * token; the owner must pass the server's messages to `hear`. An unknown account opens the
 * nickname dialog, and the nickname goes out as a registration. Once that succeeds, a second
 * sign-in with the same token follows, and its answer comes to `hearSignIn` again.
 */
#include "scenes/sign_in/FacebookSignIn.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "platform/Social.h"
#include "protocol/SignIn.h"
#include "scenes/sign_in/Steps.h"
#include "views/dialogs/NicknameDialog.h"

namespace scenes {
namespace {

using namespace Constants;
using protocol::ServerMessage;
using views::NicknameDialog;

std::string languageCode()
{
    return core::codeOf(core::currentLanguage());
}

}  // namespace

void FacebookSignIn::start(views::Group& screen)
{
    screen_ = screen;
    global().platform.social.login({lifetime_, [this](const auto& accessToken) { facebookListener(accessToken); }});
}

void FacebookSignIn::facebookListener(const std::optional<std::string>& accessToken)
{
    // A login that brings no token changes nothing: one from an earlier login stays in place.
    if (!accessToken)
        return;
    accessToken_ = global().user.fbAccessToken = accessToken;
    global().network->fbAuthenticate(*accessToken);
}

void FacebookSignIn::hear(const ServerMessage& message)
{
    if (!accessToken_)
        return;
    if (message.is(GROUP.USER, TYPE.SOCIAL_AUTH))
        hearSignIn(message);
    else if (message.is(GROUP.USER, TYPE.SOCIAL_REGISTER))
        hearRegistration(message);
}

void FacebookSignIn::hearSignIn(const ServerMessage& answer)
{
    // Each sign-in answer takes the dialog down first, so a second `UNKNOWN_ACCOUNT` opens a fresh
    // one instead of stacking another on top.
    closeRegisterSocialNickName();
    if (answer.errorType() == ERROR.UNKNOWN_ACCOUNT)
        showNickNameDialog();
    else if (answer.failed())
        global().messageBarView->show(MUI.SERVICE_ERROR_LABEL);
}

void FacebookSignIn::hearRegistration(const ServerMessage& answer)
{
    if (answer.succeeded()) {
        global().user.fbAccessToken = accessToken_;
        const protocol::SignInRequest request{.fbAccessToken = accessToken_, .lang = languageCode()};
        global().network->httpRequest({GROUP.USER, TYPE.SOCIAL_AUTH, request});
    } else if (answer.failed()) {
        sign_in::reportRegistrationFailure(answer.errorType());
    }
}

void FacebookSignIn::showNickNameDialog()
{
    registerUsernameDialog_ = screen_->add<NicknameDialog>();
    registerUsernameDialog_->dialogEvent.listen(lifetime_, [this](const NicknameDialog::Event& event) {
        if (event.type == NicknameDialog::Event::Type::Submit)
            registerASocialAcount(event.data);
        else
            closeRegisterSocialNickName();
    });
}

void FacebookSignIn::closeRegisterSocialNickName()
{
    registerUsernameDialog_.remove();
}

void FacebookSignIn::registerASocialAcount(const std::string& nickname)
{
    // A nickname that is not accepted sends nothing, and the dialog stays open for another try.
    if (!sign_in::acceptUsername(nickname))
        return;
    // The token is there by now: the dialog opens only by way of `hear`, which returns early
    // without one.
    const protocol::SocialRegistration form{languageCode(), nickname, accessToken_.value()};
    global().network->httpRequest({GROUP.USER, TYPE.SOCIAL_REGISTER, form});
}

}  // namespace scenes
