#pragma once

#include "protocol/Message.h"

namespace engine {
class Group;
}

namespace views {
class ChatPopup;
}

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;

/// The chat of a Caro table: the popup with its log, opened from the own bar, and the bubble in which each line
/// belongs. The bottom bar's bubble is the user's own for a player, and the host's for a viewer.
class RoomChat {
public:
    RoomChat(engine::Group& layer, const Match& match, TableLink& link, const TableDisplay& display);

    void open() const;

    /// Hides the popup. False when it was hidden already.
    bool closeIfOpen() const;

    /// Logs that someone came or went, as the table says it.
    void logArrival(const std::string& username, const std::string& what) const;

private:
    void chat(const std::string& text) const;
    void chatInGomoku(const protocol::ServerMessage& message) const;

    const Match& match_;
    TableLink& link_;
    const TableDisplay& display_;
    views::ChatPopup& chatPopup_;
};

}  // namespace scenes::caro
