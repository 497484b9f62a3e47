#pragma once

#include "protocol/Conversations.h"
#include "protocol/Follows.h"
#include "scenes/BaseScene.h"
#include "scenes/following/Waiting.h"

namespace views::following {
class FollowFriendView;
}

namespace scenes {

/// The overlay of the users followed and the conversations, with a search for users. It is made anew each time the
/// profile or a chat that it opened closes.
class FollowingScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void exitScene() override { waiting_.stop(); }
    void onBackEvent() override { hideFollowing(); }
    void serverCallback(const ServerMessage& message) override;

private:
    /// The list of the tab that is current.
    void requestData();
    void onSearchResult(const protocol::FoundUser& user);
    void onConversation(const protocol::Conversation& conversation);

    views::following::FollowFriendView* view_ = nullptr;
    Waiting waiting_;
    engine::Timer refresh_;
};

}  // namespace scenes
