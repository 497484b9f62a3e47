#pragma once

#include "protocol/Facebook.h"
#include "scenes/BaseScene.h"

namespace views {
class FriendPicker;
}

namespace scenes {

/// The overlay on which the user chooses Facebook friends to invite. Those invited before may be left out.
class FacebookFriendScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override { listenToServer(); }
    void onBackEvent() override { hideOverlay(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void dropInvited(const std::vector<protocol::Invitation>& invitations);
    void invite();

    std::vector<protocol::FacebookFriend> friends_;
    views::FriendPicker* picker_ = nullptr;
};

}  // namespace scenes
