#pragma once

#include "scenes/BaseScene.h"
#include "views/tournament/SharingCard.h"

namespace scenes::overlay_scene {

/// An overlay that congratulates over the current screen. Its buttons hide it, then run what its opener gave.
class SharingOverlay : public BaseScene {
protected:
    void createScene() override;

    /// The card, with the texts of this overlay.
    virtual views::tournament::SharingCard& drawCard(const protocol::Achievement& sharingData) = 0;

private:
    void finish(const std::function<void()>& action);
};

class AchievementLevelUp : public SharingOverlay {
    views::tournament::SharingCard& drawCard(const protocol::Achievement& sharingData) override;
};

class AchievementTournamentPrize : public SharingOverlay {
    views::tournament::SharingCard& drawCard(const protocol::Achievement& sharingData) override;
};

class RegisterTournamentSuccessfullyScene : public SharingOverlay {
    views::tournament::SharingCard& drawCard(const protocol::Achievement& sharingData) override;
};

}  // namespace scenes::overlay_scene
