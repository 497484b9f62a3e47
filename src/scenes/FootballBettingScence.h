#pragma once

#include "scenes/BaseScene.h"

namespace views::football {
class FootballBetting;
}

namespace scenes {

/// The overlay in which users bet Ruby against each other on football matches.
class FootballBettingScence : public BaseScene {
protected:
    void createScene() override;
    void onBackEvent() override;

private:
    Handle<football::FootballBetting> controller_;
};

}  // namespace scenes
