#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

/// The free-Ruby box. Each offer hides it first; what follows is left to `Services::freeRuby`.
class EarningRubySuggestionScene : public BaseScene {
protected:
    void createScene() override;
    void onBackEvent() override { close(); }

private:
    void close();
};

}  // namespace scenes
