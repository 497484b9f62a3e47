/*
 * Hosts the betting controller as an overlay: the back button asks the controller to close, and
 * its `closed` event hides the overlay.
 */
#include "scenes/FootballBettingScence.h"

#include "views/football_betting/FootballBetting.h"

namespace scenes {

void FootballBettingScence::createScene()
{
    BaseScene::createScene();
    auto& controller = group().add<football::FootballBetting>();
    controller.closed.listen(lifetime(), [this] { hideOverlay(); });
    controller_ = controller;
}

void FootballBettingScence::onBackEvent()
{
    if (controller_)
        controller_->close();
}

}  // namespace scenes
