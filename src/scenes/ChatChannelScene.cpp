#include "scenes/ChatChannelScene.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/Network.h"
#include "scenes/Refusals.h"
#include "views/chat_channel/ChatChannel.h"

namespace scenes {
namespace {

/// Tags a line apart from every other sent in this run, so that an answer to a line of an earlier chat screen, which
/// the server may send after this one opened, is not taken for an answer to one of its lines.
int newLineTag()
{
    // Past the code table's tags, which ask for kinds of refresh.
    static int last = 999;
    return ++last;
}

}  // namespace

using views::chat_channel::ChatChannel;

void ChatChannelScene::createScene()
{
    BaseScene::createScene();
    conversation_ = global().cookies.selectedChatChannel.value_or(protocol::Conversation{});
    view_ = &group().add<ChatChannel>(conversation_, [this] { goBack(); });
    view_->sent.listen(lifetime(), [this](const std::string& text) { sendLine(text); });
    // The answers to lines sent on a socket that is gone will never come.
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) {
        using enum core::NetworkNotice;
        if (notice == CONNECTION_IS_CLOSED || notice == CANNOT_CONNECT_TO_SERVER || notice == SENDING_IS_FAILED)
            unanswered_.clear();
    });
}

void ChatChannelScene::sendLine(const std::string& text)
{
    const int tag = newLineTag();
    if (global().network->isExistingSocket())
        unanswered_.emplace(tag, text);
    global().network->tcpSend(
        {GROUP.CONVERSATION, TYPE.SEND_MESSAGE, protocol::MessageRequest{conversation_.id, text}, tag});
}

void ChatChannelScene::answered(const ServerMessage& answer)
{
    const auto asked = answer.tag ? unanswered_.find(*answer.tag) : unanswered_.end();
    if (asked == unanswered_.end())
        return;
    const auto line = std::move(asked->second);
    unanswered_.erase(asked);
    if (!answer.failed())
        return;
    reportRefusal(answer, [](const protocol::Failure& failure) {
        return base::lookUp<std::string>(failure.type, {{ERROR.VALIDATION_FAILED, MUI.VALIDATION_FAILED_LABEL}})
            .value_or(MUI.SERVICE_ERROR_LABEL);
    });
    view_->putBack(line);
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
    } else if (message.is(GROUP.CONVERSATION, TYPE.SEND_MESSAGE)) {
        answered(message);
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
