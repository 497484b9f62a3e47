#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

inline constexpr const char* SCR_TEST = "scenes.TestScene";

/// For developers: a Chinese chess board in a host's room view, with no table behind them. No screen opens it.
class TestScene : public BaseScene {
protected:
    void createScene() override;
};

}  // namespace scenes
