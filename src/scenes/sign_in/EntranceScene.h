#pragma once

#include "scenes/BaseScene.h"
#include "scenes/sign_in/FacebookSignIn.h"

namespace core {
enum class CloseReason;
}

namespace scenes {

/// The base of the sign-in and registration screens. Opening one signs the user out; both offer Facebook; and both
/// lead to the home screen once the server has accepted a new token.
class EntranceScene : public BaseScene {
protected:
    explicit EntranceScene(core::CloseReason closeReason) : closeReason_(closeReason) {}

    void createScene() override;
    void enterScene() override;
    void serverCallback(const ServerMessage& message) override;

    /// Closes the nickname page; without one, ends the app.
    void onBackEvent() override;

    /// Greets the user. When to open the home screen is up to the screen.
    void connectedToServerCallback() override;

    /// For the Facebook button.
    void signInWithFacebook();
    virtual void facebookIsNotActive() {}

    FacebookSignIn facebook;

private:
    core::CloseReason closeReason_;
};

}  // namespace scenes
