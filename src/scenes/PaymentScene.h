#pragma once

#include "scenes/BaseScene.h"

namespace scenes {

/// The overlay on which Ruby is bought: by phone card, SMS, bank transfer or the device's store.
class PaymentScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override { listenToServer(); }
    void onBackEvent() override { onBackActionHandle(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void onBackActionHandle();
};

}  // namespace scenes
