#pragma once

#include "core/Constants.h"
#include "core/Notice.h"
#include "engine/Timer.h"
#include "protocol/Message.h"
#include "scenes/Navigation.h"
#include "views/Kit.h"

namespace views {
class UserBar;
}

namespace scenes {

using namespace Constants;
using namespace views;
using protocol::ServerMessage;

/// What every screen and overlay derives from. It turns keys, server messages and notices into hooks, and gives the
/// hooks that concern every screen a default. A screen that extends a hook calls the base version, as a rule first.
class BaseScene : public engine::Scene, protected Navigation {
protected:
    void createScene() override;

    /// Holds all that the screen shows. Its origin is the screen's top left, letterbox margin included.
    [[nodiscard]] Group& group() const { return *group_; }

    /// The screen that opened this one through `gotoScene`.
    [[nodiscard]] PreviousScene previousScence() const { return params<ScreenParams>().previousScence; }

    /// Returns to that screen, or to the home screen when there is none.
    void backToPreviousScene(Effect effect = Effect::SlideRight);

    /// Park a child of `group` one screen to the left or to the right, for `moveScene` to bring in. There is one right
    /// view: a new one removes the last.
    void addLeftView(DisplayObject& child);
    void addRightView(DisplayObject& child);
    void moveScene(double x) { group_->setX(x); }

    // A screen calls those it needs from `enterScene`, in this order. They end when it is left. Overlays leave the
    // notices to the screen beneath.
    void listenToServer();       ///< For `serverCallback`; the user's bar follows the balance by itself.
    void listenToNotices();      ///< For `systemCallback`.
    void listenToApplication();  ///< For `runtimeCallback`.

    virtual void onBackEvent() {}
    virtual void onMenuEvent() {}

    /// Every message of both channels, after the network object has done its part.
    virtual void serverCallback(const ServerMessage&) {}

    /// Turns user and network notices into the hooks below.
    virtual void systemCallback(const core::Notice& notice);

    virtual void invalidUsernameOrPasswordCallback() {}
    virtual void authTokenExpired() {}
    virtual void logOffDueSameAccountCallback();
    virtual void unsupportVersionCallback();
    virtual void invalidTokenCallback();
    virtual void cannotConnectToServerCallback() {}
    virtual void isConnectingToServerCallback();
    virtual void conectionIsClosedCallback();
    virtual void tryConnectToServerCallback();
    virtual void cannotConnectDueServerCallback();
    virtual void connectedToServerCallback();  ///< Says so on the message bar, then runs `connectedToServerEvent`.
    virtual void connectedToServerEvent() {}
    virtual void sendingIsFailedCallback() {}

    /// Follows the app's life cycle with the music, and runs `applicationResume`.
    virtual void runtimeCallback(core::ApplicationNotice notice);
    virtual void applicationResume() {}
    [[nodiscard]] bool isSuspend() const { return isSuspend_; }

    /// Adds the user's bar to `parent` and keeps it in `actionBar`, in the place of an earlier one. With a
    /// `backAction` the bar has an exit button.
    UserBar& createActionBar(Group& parent, std::function<void()> backAction = {});

    /// Its badges follow the notices.
    Handle<UserBar> actionBar;

    /// Shows the user's type and balance on the user bar.
    void reloadActionBar();

    void getProfile();

    /// Signs in with the stored password hash or else the Facebook token; false when there is neither. If the server
    /// refuses them for good, the sign-in screen opens.
    [[nodiscard]] bool signInAgain();

    /// Greets a user who has just been signed in, tells of the day's bonus, and counts the sign-in.
    void announceSignIn();

private:
    void keyPressed(engine::Key key) final;
    void dispatch(core::UserNotice notice);
    void dispatch(core::NetworkNotice notice);
    void reloadConversationStatus();
    void reloadNotificationStatus();
    void requestDataAfterLoginAuthenticate();

    Group* group_ = nullptr;
    Handle<DisplayObject> rightView_;
    engine::Timer conversationTimer_;
    base::Lifetime automaticSignIn_;
    bool isSuspend_ = false;
};

/// Drops the user's name, password, hash and Facebook token, from memory and from storage. The sign-in token goes
/// when the sign-in screen opens.
void forgetCredentials();

}  // namespace scenes
