#pragma once

#include "protocol/QuickProfile.h"
#include "scenes/BaseScene.h"

namespace views::profile {
class Profile;
}

namespace scenes {

/// The overlay with a user's public profile. Takes a core::ProfileTarget, and always closes onto the follow screen.
class ProfileScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void exitScene() override { setWaiting(false); }
    void onBackEvent() override { onCloseProfile(); }
    void serverCallback(const ServerMessage& message) override;

private:
    /// Sends a FRIEND request about the user, and shows the activity indicator until it has ended, however it ends.
    void ask(protocol::Type type);
    void setWaiting(bool isWaiting);

    void onData(const protocol::QuickProfileAnswer& answer);
    void onFailure(protocol::Error error);
    void onCloseProfile();
    void viewGame();
    void viewHistory();
    void openConversation() const;

    std::string username_;
    std::optional<protocol::QuickProfile> data_;
    bool mayViewHistory_ = false;
    bool isWaiting_ = false;
    profile::Profile* profileView_ = nullptr;
};

}  // namespace scenes
