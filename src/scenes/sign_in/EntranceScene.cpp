/*
 * Clears the user's token and goes offline as the screen is created, then starts listening as it
 * is entered. Server messages go to `facebook`, whose nickname page also decides what the back key
 * does.
 */
#include "scenes/sign_in/EntranceScene.h"

#include "core/Global.h"
#include "core/constants/Edition.h"
#include "core/records/Storage.h"
#include "platform/Social.h"
#include "scenes/sign_in/Steps.h"
#include "views/TextField.h"

namespace scenes {

void EntranceScene::createScene()
{
    BaseScene::createScene();
    // Saved straight away, so that the stored cookies do not keep the old token either.
    global().cookies.token.reset();
    core::saveCookies();
    sign_in::goOffline(closeReason_);
}

void EntranceScene::enterScene()
{
    listenToServer();
    listenToNotices();
}

void EntranceScene::serverCallback(const ServerMessage& message)
{
    facebook.hear(message);
}

void EntranceScene::onBackEvent()
{
    if (facebook.isAskingForNickname())
        facebook.closeRegisterSocialNickName();
    else
        engine::runtime().requestExit();
}

void EntranceScene::connectedToServerCallback()
{
    announceSignIn();
    hideKeyboard();
}

void EntranceScene::signInWithFacebook()
{
    // Without an app id the button does nothing at all; `facebookIsNotActive` is kept for a
    // platform service that is not active.
    if (std::string_view(FACEBOOK_APP_ID).empty())
        return;
    if (global().platform.social.isActive()) {
        sign_in::forgetPasswordSignIn();
        facebook.start(group());
    } else {
        facebookIsNotActive();
    }
}

}  // namespace scenes
