#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

/// The overlay of the user's VIP points, on which packs of points are bought with Ruby.
class VipAccountScene : public BaseScene {
protected:
    void createScene() override;
    void onBackEvent() override { close(); }

private:
    void close();
};

}  // namespace scenes
