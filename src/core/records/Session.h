#pragma once

#include "core/TimeStamp.h"
#include "core/constants/Tabs.h"
#include "platform/Store.h"
#include "protocol/Types.h"

// What screens remember from one visit to the next. None of it is stored.
namespace core {

/// Values that the first screen to show them removes.
struct OneShots {
    std::optional<protocol::Money> dailyLoginBonus;
};

/// The lobbies' filters, which start as GAME_DATA.NEW_TABLES_ONLY, and the counts on their tabs; the follow screen's
/// tab.
struct Session {
    int chineseChess_filter = 0;
    int gomoku_filter = 0;
    bool opensCaro = false;  ///< Home goes on to the Caro lobby once it has the profile.
    std::optional<int> newTablesCount;
    std::optional<int> playingTablesCount;
    Constants::FOLLOW_CONVERSATION_TABS followTab = Constants::FOLLOW_CONVERSATION_TABS::CONVERSATION;
};

struct InvitationPause {
    std::optional<TimeStamp> delayTime;  ///< When the user last asked not to be disturbed.

    void begin();

    /// Whether an invitation that arrives now is to be dropped. Forgets a pause that is over.
    [[nodiscard]] bool holds();
};

/// What the user last chose for a new table. Positions count from 1.
struct TableChoices {
    int timeIndex = 1;
    int moneyIndex = 1;
    bool isMystery = true;
};

/// How far the Caro board is panned.
struct BoardPan {
    double xMove = 0;
    double yMove = 0;
};

struct ProductData {
    std::vector<platform::StoreProduct> validProducts;  ///< Cheapest first. Empty until the store has answered.
    std::vector<std::string> invalidProducts;
};

}  // namespace core
