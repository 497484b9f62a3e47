#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

/// The overlay with the user's notifications. It exchanges nothing with the server: the user bar has marked them
/// read before opening it.
class NotificationScene : public BaseScene {
protected:
    void createScene() override;
    void onBackEvent() override { hideOverlay(); }
};

}  // namespace scenes
