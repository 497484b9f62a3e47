/*
 * Carries chat lines between the table and the screen, in both directions. A line typed in the
 * popup is sent through the links and shown in the user's own bubble; a line from the table is
 * added to the popup's log and shown in the bubble that fits its speaker and the user's role. Both
 * paths ask for the room view anew each time, since there may be none, and then only the bubble is
 * left out.
 */
#include "scenes/caro/TableChat.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Sound.h"
#include "views/caro/ChatBubbles.h"
#include "views/caro/RoomView.h"
#include "views/widget/ChatPopup.h"

namespace scenes::caro {

using namespace Constants;
using protocol::Role;
using views::PopupEvent;

TableChat::TableChat(engine::Group& layer, Role role, Links links)
    : role_(role), links_(std::move(links)),
      chatPopup_(
          layer.add<views::ChatPopup>({.placeholder = MUI.ENTER_MESSAGE_LABEL, .username = global().user.username}))
{
    // Any event of the popup hides it, but only Enter sends its text, so closing it another way
    // drops what was typed.
    chatPopup_.popupEvent.listen(chatPopup_.lifetime(), [this](const PopupEvent& event) {
        if (event.type == PopupEvent::Type::Enter)
            chat(event.text);
        chatPopup_.hide();
    });
}

void TableChat::open() const
{
    chatPopup_.show();
}

bool TableChat::closeIfOpen() const
{
    // The state is read before hiding, so that a caller can tell whether this call closed
    // something.
    const bool wasOpen = chatPopup_.isVisible();
    if (wasOpen)
        chatPopup_.hide();
    return wasOpen;
}

/// The popup logs the user's own line itself.
void TableChat::chat(const std::string& text) const
{
    links_.send(text);
    auto* view = links_.view();
    if (!view)
        return;
    if (role_ == Role::Viewer)
        view->chat().showViewerMsg(global().user.username + ": " + text);
    else
        view->chat().showBottomMsg(text);
}

/// The guest's lines go to the top bubble, the host's to the top one of the guest and the bottom one of a viewer;
/// everyone else's to the viewers' bubble, with his name.
void TableChat::chatInGomoku(const protocol::ServerMessage& message) const
{
    // A missing name or text becomes empty, and such a push ends here without sound, log entry or
    // bubble.
    const auto username = message.data["username"].asString().value_or("");
    const auto line = message.data["message"].asString().value_or("");
    if (username.empty() || line.empty())
        return;
    Util::playSound("chat.mp3");
    chatPopup_.append({username, line});
    auto* view = links_.view();
    if (!view)
        return;
    const auto& details = links_.details();
    const bool isHost = username == details.host.username;
    const bool isGuest = details.guest && username == details.guest->username;
    auto& bubbles = view->chat();
    // For example, a line of the host goes to the top bubble for the guest and to the bottom one
    // for a viewer. A name that is neither host nor guest fails all three tests.
    if (isGuest && role_ != Role::Guest)
        bubbles.showTopMsg(line);
    else if (isHost && role_ == Role::Guest)
        bubbles.showTopMsg(line);
    else if (isHost && role_ == Role::Viewer)
        bubbles.showBottomMsg(line);
    else
        bubbles.showViewerMsg(username + ": " + line);
}

}  // namespace scenes::caro
