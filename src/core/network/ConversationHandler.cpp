/*
 * Keeps the global list of conversations in step with the server. A new message is not added to
 * the list here: it makes the client ask for the whole list, and the answer replaces the old one.
 * A conversation just created is opened through an event.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/network/Handlers.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace core {
namespace {

using namespace Constants;
using protocol::ServerMessage;

void onList(const ServerMessage& message)
{
    // A failure keeps the old list, yet the notice still fires, so it is no proof of fresh data.
    if (!message.failed())
        global().conversations = message.dataAs<std::vector<protocol::Conversation>>();
    global().notice->fire(UserNotice::UPDATE_CONVERSATIONS);
}

void onNewMessage(const ServerMessage&)
{
    // While the chat channel is the overlay, no list is asked for.
    if (engine::runtime().scenes().overlayName() != SCR_CHAT_CHANNEL)
        global().network->tcpSend({GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION});
}

void onCreated(const ServerMessage& message)
{
    const auto conversation = message.dataAs<std::optional<protocol::Conversation>>();
    if (message.succeeded() && conversation)
        global().events.OPEN_CHAT_CHANNEL.emit(*conversation);
}

}  // namespace

void conversationCallback(const ServerMessage& message)
{
    if (message.group != GROUP.CONVERSATION)
        return;
    route(message, {
                       {TYPE.GET_ALL_CONVERSATION, onList},
                       {TYPE.NEW_CONVERSATION_MESSAGE, onNewMessage},
                       {TYPE.CREATE_CONVERSATION, onCreated},
                   });
}

}  // namespace core
