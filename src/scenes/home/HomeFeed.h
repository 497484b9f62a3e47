#pragma once

#include "base/Signal.h"
#include "engine/Timer.h"
#include "protocol/Message.h"
#include "protocol/Rooms.h"

namespace scenes {

/// Keeps asking the server for what the home screen shows: who is online, the tournaments and the user's keys.
class HomeFeed {
public:
    base::Signal<protocol::RoomCounts> counts;
    base::Signal<protocol::TournamentCounts> tournaments;

    /// The game data or the item list has arrived.
    base::Signal<> loaded;

    /// A key was bought, and `keyCount` includes it.
    base::Signal<> keyPurchased;

    void start();
    void hear(const protocol::ServerMessage& message);
    void purchaseItem(const protocol::Id& id);

    [[nodiscard]] bool isLoaded() const { return isGameDataLoaded_ && isItemListLoaded_; }
    [[nodiscard]] int keyCount() const { return keyCount_; }

private:
    void pollCounts();
    void pollItems();
    void takeAnswer(const protocol::ServerMessage& answer);

    engine::Timer timerUpdateUserOnline_;
    engine::Timer timerGetSummaryTournaments_;
    engine::Timer timerGetPurchaseListItem_;
    engine::Duration statsPollPeriod_{};
    bool isGameDataLoaded_ = false;
    bool isItemListLoaded_ = false;
    bool isKeyPurchasePending_ = false;
    int keyCount_ = 0;
};

}  // namespace scenes
