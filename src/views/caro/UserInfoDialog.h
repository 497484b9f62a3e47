#pragma once

#include "protocol/Types.h"
#include "views/Dialog.h"

namespace engine {
struct Row;
}

namespace views::caro {

/// A small panel about a player at the table: follow or unfollow them, and kick an opponent out while the table allows
/// it. It takes every touch on itself and covers nothing else, so that a tap on the avatar beneath can close it.
class UserInfoDialog : public Dialog {
public:
    struct Options {
        protocol::GameStatus status{};
        bool isOpponent = false;
        std::string username;
        Point at;  ///< The middle of its top edge.
    };

    struct Event {
        enum class Type { KickOut, Follow, Unfollow };

        Type type;
        std::string username;
    };

    explicit UserInfoDialog(Options options);

    Signal<Event> dialogEvent;

private:
    void drawRow(const engine::Row& row) const;

    Options user_;
    std::vector<Event::Type> choices_;
};

}  // namespace views::caro
