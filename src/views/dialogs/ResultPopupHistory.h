#pragma once

#include "protocol/Types.h"
#include "views/Dialog.h"

namespace views {

/// How a replayed game ended. It has room for two players, 37.5 points above and below the middle of the screen.
class ResultPopupHistory : public Dialog {
public:
    struct PlayerStats {
        Point at;  ///< A little right of the middle of the player's picture.
        std::string avatar;
        std::string username;
        protocol::Money money = 0;
        protocol::Money gain = 0;  ///< Shown for a winner, when it is above 0.
        bool isWinner = false;
        int loseReason = 0;  ///< Of GAME_DATA.
    };

    ResultPopupHistory();

    /// The close button was released.
    Signal<> popupEvent;

    /// Adds a player's row.
    void showPlayerStats(const PlayerStats& player);
};

}  // namespace views
