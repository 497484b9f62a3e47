#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "protocol/Types.h"
#include "views/chinese_chess/replay/ReplayGame.h"

namespace engine {
class Group;
}

namespace scenes::chess {

/// Posts a replay to the user's feed, with a picture of the game that the server makes. A spinner shows meanwhile; it
/// is only there to be looked at, and goes with the share sheet: a post asked for is made even when it has been put
/// away.
class GameSharing {
public:
    GameSharing(engine::Group& layer, protocol::Id gameId) : layer_(layer), gameId_(std::move(gameId)) {}

    /// Asks the server for the picture.
    void ask(const views::chess::ReplayGame& game);

    /// Makes the post with the picture that the server made.
    void post(const views::chess::ReplayGame& game, const std::string& imagePath);

    /// False when no spinner shows.
    bool putAwaySpinner();

private:
    engine::Group& layer_;
    protocol::Id gameId_;
    base::Handle<engine::Group> spinner_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
