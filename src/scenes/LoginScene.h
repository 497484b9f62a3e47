#pragma once

#include "scenes/sign_in/EntranceScene.h"
#include "views/sign_in/LoginPanel.h"

namespace scenes {

/// Where a user signs in, with a name and a password or with Facebook. It also leads to the registration, asks the
/// server to reset a forgotten password, and changes the language.
class LoginScene : public EntranceScene {
public:
    LoginScene();

private:
    void createScene() override;
    void serverCallback(const ServerMessage& message) override;
    void onBackEvent() override;
    void connectedToServerCallback() override;
    void facebookIsNotActive() override;

    /// Builds all that carries text, in the current language.
    void layOut();
    void addLanguageButton();
    void onPanelEvent(const LoginPanel::Event& event);

    void signIn(const Credentials& credentials);
    void loginCallback(const ServerMessage& message);
    void activeWaitingDialog(bool show);

    void gotoRegister();
    void showForgotPasswordDialog();
    void showLanguageDialog();

    Group* content_ = nullptr;
    Handle<Group> dialog_;  ///< The password reset or the choice of language.
    Handle<Group> waitingLoginDialog_;
};

}  // namespace scenes
