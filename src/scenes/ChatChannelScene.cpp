#include "scenes/ChatChannelScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "views/chat_channel/ChatChannel.h"

namespace scenes {

using views::chat_channel::ChatChannel;

void ChatChannelScene::createScene()
{
    BaseScene::createScene();
    conversation_ = global().cookies.selectedChatChannel.value_or(protocol::Conversation{});
    view_ = &group().add<ChatChannel>(conversation_, [this] { goBack(); });
    view_->sent.listen(lifetime(), [this](const std::string& text) {
        global().network->tcpSend(
            {GROUP.CONVERSATION, TYPE.SEND_MESSAGE, protocol::MessageRequest{conversation_.id, text}});
    });
}

void ChatChannelScene::enterScene()
{
    listenToServer();
    send(TYPE.GET_MESSAGE);
    send(TYPE.JOIN_CHATTING_GROUP);
}

void ChatChannelScene::send(protocol::Type type) const
{
    global().network->tcpSend({GROUP.CONVERSATION, type, protocol::ConversationRequest{conversation_.id}});
}

void ChatChannelScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.CONVERSATION, TYPE.GET_MESSAGE) && message.succeeded()) {
        view_->appendHistory(message.dataAs<protocol::MessagesAnswer>().messages);
    } else if (message.is(GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE)) {
        // The server may tell of lines of the user's other conversations; one that names none is this one's.
        const auto line = message.dataAs<protocol::ChatMessage>();
        if (!line.conversationId || *line.conversationId == conversation_.id)
            view_->appendMessages({line});
    }
}

void ChatChannelScene::goBack()
{
    send(TYPE.LEAVE_CHATTING_GROUP);
    gotoFollowing();
}

}  // namespace scenes
