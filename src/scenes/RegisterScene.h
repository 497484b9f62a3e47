#pragma once

#include "scenes/sign_in/EntranceScene.h"

namespace scenes {

/// Makes an account from a name and a password, or from a Facebook login, and signs its user in at once.
class RegisterScene : public EntranceScene {
public:
    RegisterScene();

private:
    void createScene() override;
    void serverCallback(const ServerMessage& message) override;
    void connectedToServerCallback() override;
};

}  // namespace scenes
