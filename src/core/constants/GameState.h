#pragma once

namespace Constants {

/// What a game's board is waiting for. Red is the user's side.
enum GameState {
    GAME_STATE_SELECT_RED_CHESS = 1,
    GAME_STATE_SELECT_BLUE_CHESS,
    GAME_STATE_MOVING_CHESS,
    GAME_STATE_UPDATE_MOVE_FROM_SERVER,
    GAME_STATE_WAITING,
    GAME_STATE_HAD_WINNER,
};

}  // namespace Constants
