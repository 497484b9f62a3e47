#pragma once

#include "core/Language.h"
#include "scenes/BaseScene.h"

namespace scenes {

/// Offers English and Vietnamese, and goes on to the sign-in screen.
class LanguageScene : public BaseScene {
private:
    void createScene() override;
    void onBackEvent() override;

    void choose(core::Language language);
};

}  // namespace scenes
