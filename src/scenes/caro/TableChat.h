#pragma once

#include "protocol/Message.h"
#include "protocol/caro/Match.h"

#include <functional>

namespace engine {
class Group;
}

namespace views {
class ChatPopup;
}

namespace views::caro {
class RoomView;
}

namespace scenes::caro {

/// The chat of a Caro table: the popup with its log, and the bubble in which each line belongs. The bottom bar's
/// bubble is the user's own for a player, and the host's for a viewer.
class TableChat {
public:
    struct Links {
        std::function<void(const std::string&)> send;  ///< Sends a typed line to the table.
        std::function<views::caro::RoomView*()> view;  ///< None before the first details, or between views.
        std::function<const protocol::caro::MatchDetails&()> details;
    };

    TableChat(engine::Group& layer, protocol::Role role, Links links);

    void open() const;

    /// Hides the popup. False when it was hidden already.
    bool closeIfOpen() const;

    /// A line that someone else at the table has said.
    void chatInGomoku(const protocol::ServerMessage& message) const;

private:
    void chat(const std::string& text) const;

    protocol::Role role_;
    Links links_;
    views::ChatPopup& chatPopup_;
};

}  // namespace scenes::caro
