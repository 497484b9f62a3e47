#pragma once

#include "scenes/BaseScene.h"

namespace protocol {
struct Environment;
}

namespace scenes {

/// The first screen of a run. It finds a game server, learns the environment, lets the server check the stored token,
/// signs in again if it must, and sends the user on to the home screen or the sign-in screen.
class SplashScene : public BaseScene {
private:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;

    void connectedToServerCallback() override;
    void invalidTokenCallback() override;
    void invalidUsernameOrPasswordCallback() override;
    void authTokenExpired() override;

    // The turning indicator says enough about the connection.
    void isConnectingToServerCallback() override {}
    void conectionIsClosedCallback() override {}
    void tryConnectToServerCallback() override {}

    void addArtwork();
    void addCredits();

    void getEnvironment();
    void applyEnvironment(const protocol::Environment& environment);
    void reportNoServer();
    void reportSilentServer();

    engine::Timer timerGetEnvironment_;
    engine::Timer silence_;
    bool isAsking_ = false;
};

}  // namespace scenes
