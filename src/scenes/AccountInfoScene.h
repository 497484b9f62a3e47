#pragma once

#include "scenes/BaseScene.h"

namespace views {
class AccountInfoView;
}

namespace scenes {

/// The overlay in which the user sees and changes their account, and links it to Facebook. Takes AccountInfoParams.
class AccountInfoScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override { listenToServer(); }
    void onBackEvent() override { hideOverlay(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void updateProfileCallback(const ServerMessage& answer);
    void getProfileCallBack(const ServerMessage& answer);
    void associateCurrentAccountWithFacebook();
    void associateCallback(const ServerMessage& answer);

    AccountInfoView* view_ = nullptr;
};

}  // namespace scenes
