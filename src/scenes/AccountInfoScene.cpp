/*
 * Shows the account overlay and carries out what its view asks for. The view reports the user's
 * wishes as events, which the listener set up in createScene turns into a request or into leaving.
 * Answers come back through serverCallback, which sorts them by type, and only then is the view
 * changed.
 */
#include "scenes/AccountInfoScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Account.h"
#include "platform/Social.h"
#include "protocol/SignIn.h"
#include "scenes/Services.h"
#include "views/ProfileAnswers.h"
#include "views/account/AccountInfoView.h"

namespace scenes {
namespace {

/// Stands for the Facebook id, which the answer to a link lacks, until the next profile brings the real one.
constexpr const char* linkedMark = "NOT NULL";

void sendLink(const std::optional<std::string>& accessToken)
{
    // A login that brings no token ends here: without one there is nothing to link, so no request
    // goes out.
    if (!accessToken)
        return;
    const auto& user = global().user;
    global().network->tcpSend({GROUP.USER, TYPE.ASSOCIATE_SOCIAL_ACCOUNT,
                               protocol::SocialLink{*accessToken, user.username, user.hashedPassword}});
}

void sendUpdateProfileData(const protocol::ProfileChange& data)
{
    services().profileChanges.send(data);
}

}  // namespace

void AccountInfoScene::createScene()
{
    BaseScene::createScene();
    view_ = &group().add<AccountInfoView>(params<AccountInfoParams>().isShowEditAccountInfo);
    view_->dialogEvent.listen(lifetime(), [this](const AccountInfoView::Event& event) {
        using enum AccountInfoView::Event::Type;
        switch (event.type) {
        case Back: return hideOverlay();
        case UpdateProfile: return sendUpdateProfileData(event.data);
        case AssociateCurrentAccountWithFacebook: return associateCurrentAccountWithFacebook();
        }
    });
}

void AccountInfoScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.USER, TYPE.UPDATE_PROFILE))
        updateProfileCallback(message);
    else if (message.is(GROUP.USER, TYPE.ASSOCIATE_SOCIAL_ACCOUNT))
        associateCallback(message);
    else if (message.is(GROUP.USER, TYPE.GET_PROFILE))
        getProfileCallBack(message);
}

void AccountInfoScene::updateProfileCallback(const ServerMessage& answer)
{
    // The demand for a new password is lifted only by an answer that confirms that field; a change
    // of other data leaves it standing.
    if (confirms(answer, "newPassword"))
        global().user.isRequiredChangePassword = false;
    announceProfileChange(answer);
    view_->reload();
}

void AccountInfoScene::getProfileCallBack(const ServerMessage& answer)
{
    Util::setProfile(answer.dataAs<std::optional<protocol::Profile>>());
    view_->reload();
}

void AccountInfoScene::associateCurrentAccountWithFacebook()
{
    // The token comes later, through sendLink, which is a free function and needs nothing of the
    // scene. The inactive case ends in the alert, with no request sent.
    if (auto& facebook = global().platform.social; facebook.isActive())
        facebook.login({lifetime(), sendLink});
    else
        global().showAlert("Facebook is not actived on your device. Please install Facebook App");
}

void AccountInfoScene::associateCallback(const ServerMessage& answer)
{
    // After a refusal the stored id and the login button stay as they were, so the user can try
    // again.
    if (!answer.succeeded())
        return global().showAlert(MUI.ASSOCIATE_SOCIAL_ACCOUNT_FAILED_EXISTING_ACCOUNT);
    global().showAlert(MUI.ASSOCIATE_SOCIAL_ACCOUNT_SUCCESSFULLY);
    global().user.fbUserID = linkedMark;
    view_->hideFacebookLoginBtn();
}

}  // namespace scenes
