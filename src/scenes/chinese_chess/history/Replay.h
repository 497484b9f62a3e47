#pragma once

#include "scenes/chinese_chess/history/GameLoading.h"
#include "scenes/chinese_chess/history/GameResult.h"
#include "scenes/chinese_chess/history/GameSharing.h"
#include "scenes/chinese_chess/history/Playback.h"

namespace scenes::chess {

/// The components of one replay. The game and its playback are there once the steps have loaded.
struct Replay {
    /// `screen` holds the whole replay.
    Replay(engine::Group& screen, const protocol::Id& gameId, std::function<void(views::chess::ReplayGame)> loaded,
           std::function<void()> failed)
        : loading(gameId, std::move(loaded), std::move(failed)), result(screen), sharing(screen, gameId)
    {
    }

    GameLoading loading;
    GameResult result;
    GameSharing sharing;
    std::optional<views::chess::ReplayGame> game;
    std::optional<Playback> playback;
};

}  // namespace scenes::chess
