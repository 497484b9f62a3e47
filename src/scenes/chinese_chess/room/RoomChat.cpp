/*
 * Sends the user's chat lines and shows the table's lines as bubbles. A line typed in the popup
 * goes through chat to the server and straight into a bubble, without waiting for an answer; a
 * pushed line goes through chatInChineseChess into a bubble and the popup's log. Both paths meet
 * in showBubble, which uses the view unchecked, so its callers make sure first that there is one.
 */
#include "scenes/chinese_chess/room/RoomChat.h"

#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Sound.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "views/widget/ChatPopup.h"

namespace scenes::chess {

using namespace Constants;
using namespace protocol::chess;
using views::PopupEvent;

RoomChat::RoomChat(engine::Group& layer, const Match& match, TableLink& link, TableDisplay& display)
    : match_(match), link_(link), display_(display),
      chatPopup_(
          layer.add<views::ChatPopup>({.placeholder = MUI.ENTER_MESSAGE_LABEL, .username = global().user.username}))
{
    display.on(views::chess::RoomAction::Chat, [this] { showChatPopup(); });
    // The popup hides on whatever event it reports, but text is sent on Enter alone.
    chatPopup_.popupEvent.listen(link.stay(), [this](const PopupEvent& event) {
        if (event.type == PopupEvent::Type::Enter)
            chat(event.text);
        chatPopup_.hide();
    });
    link.onPushOf<ChatLine>(TYPE.CHAT_IN_CHINESE_CHESS_TABLE, std::bind_front(&RoomChat::chatInChineseChess, this));
}

void RoomChat::showChatPopup() const
{
    // A tap that closes an open panel does nothing more; the popup opens when there was no panel
    // to close.
    if (!display_.view()->panels().closeIfOpen())
        chatPopup_.show();
}

bool RoomChat::closeIfOpen() const
{
    return chatPopup_.closeIfOpen();
}

void RoomChat::chat(const std::string& text) const
{
    link_.send(TYPE.CHAT_IN_CHINESE_CHESS_TABLE, ChatRequest{link_.id(), text});
    if (display_.view())
        showBubble({global().user.username, text});
}

void RoomChat::chatInChineseChess(const ChatLine& line) const
{
    Util::playSound("chat.mp3");
    // A line from a banned viewer reaches neither a bubble nor the log.
    if (!display_.view() || display_.view()->isBannedViewer(line.username))
        return;
    showBubble(line);
    chatPopup_.append({line.username, line.message});
}

void RoomChat::showBubble(const ChatLine& line) const
{
    auto& bubbles = display_.view()->chat();
    // In a viewer's room the guest's lines go to the top and the host's to the bottom. Speakers
    // who are neither share one kind of bubble, so their name is put in front.
    if (match_.isTop(line.username))
        bubbles.showTopMsg(line.message);
    else if (match_.isBottom(line.username))
        bubbles.showBottomMsg(line.message);
    else
        bubbles.showViewerMsg(base::utf8::isolated(line.username) + ": " + line.message);
}

}  // namespace scenes::chess
