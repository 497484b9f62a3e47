#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

/// The overlay in which the user chooses an avatar or uploads one. Its back arrow saves the choice; the back key
/// drops it.
class AvatarScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override { listenToServer(); }
    void onBackEvent() override { hideOverlay(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void upgradeVipActionHandle();
    void updateProfileCallback(const ServerMessage& answer);
    void uploadAvatarCallback(const ServerMessage& answer);
};

}  // namespace scenes
