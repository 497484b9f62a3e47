#pragma once

#include "protocol/chess/Room.h"
#include "scenes/chinese_chess/room/TableLink.h"

namespace engine {
class Group;
}

namespace views {
class ChatPopup;
}

namespace scenes::chess {

struct Match;
class TableDisplay;

/// The table's chat: the popup with its log, and the bubble in which each line belongs.
class RoomChat {
public:
    RoomChat(engine::Group& layer, const Match& match, TableLink& link, TableDisplay& display);

    /// Hides the popup. False when it was hidden already.
    bool closeIfOpen() const;

private:
    void showChatPopup() const;
    void chat(const std::string& text) const;
    void chatInChineseChess(const protocol::chess::ChatLine& line) const;
    void showBubble(const protocol::chess::ChatLine& line) const;

    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    views::ChatPopup& chatPopup_;
};

}  // namespace scenes::chess
