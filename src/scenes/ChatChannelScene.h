#pragma once

#include "protocol/Conversations.h"
#include "scenes/BaseScene.h"

#include <map>

namespace views::chat_channel {
class ChatChannel;
}

namespace scenes {

/// The modal overlay with the chat of `selectedChatChannel` of the cookies. While it shows, the user is in the
/// conversation's chatting group, whose new lines the server pushes; its back button leaves the group and returns to
/// the follow screen.
class ChatChannelScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void onBackEvent() override { goBack(); }
    void serverCallback(const ServerMessage& message) override;

private:
    void goBack();
    void send(protocol::Type type) const;
    void sendLine(const std::string& text);

    /// Hands a refused line back to the field, with the reason on the message bar.
    void answered(const ServerMessage& answer);

    protocol::Conversation conversation_;
    views::chat_channel::ChatChannel* view_ = nullptr;
    std::map<int, std::string> unanswered_;  ///< The lines sent on this socket, by the tag that their answers echo.
};

}  // namespace scenes
