/*
 * Fills the overlay with one notification view, whose callback hides the overlay again.
 */
#include "scenes/NotificationScene.h"

#include "views/notification/NotificationView.h"

namespace scenes {

void NotificationScene::createScene()
{
    BaseScene::createScene();
    group().add<views::notification::NotificationView>([this] { hideOverlay(); });
}

}  // namespace scenes
