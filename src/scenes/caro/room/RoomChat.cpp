/*
 * Carries chat lines between the popup, the server and the bubbles on the table. A line typed by
 * the user goes out through chat, which also shows his bubble without waiting for the server;
 * lines of others come in as pushes through chatInGomoku, which logs them and picks the bubble by
 * the sender's name. The popup belongs to the layer and lasts across rebuilds of the view, so the
 * log is kept even while there is no view.
 */
#include "scenes/caro/room/RoomChat.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "core/util/Sound.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"
#include "views/caro/ChatBubbles.h"
#include "views/widget/ChatPopup.h"

namespace scenes::caro {

using namespace Constants;
using protocol::Role;
using views::PopupEvent;

RoomChat::RoomChat(engine::Group& layer, const Match& match, TableLink& link, const TableDisplay& display)
    : match_(match), link_(link), display_(display),
      chatPopup_(
          layer.add<views::ChatPopup>({.placeholder = MUI.ENTER_MESSAGE_LABEL, .username = global().user.username}))
{
    chatPopup_.popupEvent.listen(chatPopup_.lifetime(), [this](const PopupEvent& event) {
        if (event.type == PopupEvent::Type::Enter)
            chat(event.text);
        // Every popup event closes it; only Enter sends something first.
        chatPopup_.hide();
    });
    link_.onPush(TYPE.SEND_CHAT_MESSAGE, [this](const auto& push) { chatInGomoku(push); });
}

void RoomChat::open() const
{
    chatPopup_.show();
}

bool RoomChat::closeIfOpen() const
{
    return chatPopup_.closeIfOpen();
}

void RoomChat::logArrival(const std::string& username, const std::string& what) const
{
    chatPopup_.append({.username = username, .message = what, .isSystem = true});
}

/// The popup logs the user's own line itself.
void RoomChat::chat(const std::string& text) const
{
    link_.send(TYPE.SEND_CHAT_MESSAGE, base::Json::object({{"message", text}}));
    // The line has been sent by now, so a missing view costs only the bubble.
    auto* view = display_.view();
    if (!view)
        return;
    if (match_.isSeated())
        view->chat().showBottomMsg(text);
    else
        view->chat().showViewerMsg(base::utf8::isolated(global().user.username) + ": " + text);
}

/// The guest's lines go to the top bubble, the host's to the top one of the guest and the bottom one of a viewer;
/// everyone else's to the viewers' bubble, with his name.
void RoomChat::chatInGomoku(const protocol::ServerMessage& message) const
{
    const auto username = message.data["username"].asString().value_or("");
    const auto line = message.data["message"].asString().value_or("");
    // A missing field reads as empty, and such a push is dropped before the sound and the log.
    if (username.empty() || line.empty())
        return;
    Util::playSound("chat.mp3");
    chatPopup_.append({username, line});
    auto* view = display_.view();
    if (!view)
        return;
    const auto& details = match_.details;
    const bool isHost = username == details.host.username;
    // The seat may be empty, so it is tested before the name is read.
    const bool isGuest = details.guest && username == details.guest->username;
    auto& bubbles = view->chat();
    // The top bubble is for the player across the table. A host's line thus shows at the top for
    // the guest and at the bottom for a viewer, while a viewer's line matches neither name and
    // falls through to the last branch.
    if ((isGuest && match_.role != Role::Guest) || (isHost && match_.role == Role::Guest))
        bubbles.showTopMsg(line);
    else if (isHost && match_.role == Role::Viewer)
        bubbles.showBottomMsg(line);
    else
        bubbles.showViewerMsg(base::utf8::isolated(username) + ": " + line);
}

}  // namespace scenes::caro
