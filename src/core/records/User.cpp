/*
 * Lists Chinese chess before Caro as a new user's starting levels.
 */
#include "core/records/User.h"

#include "core/Constants.h"

namespace core {

std::vector<protocol::GameLevel> defaultLevels()
{
    return {{.gameId = Constants::GAME_ID::CHINESE_CHESS}, {.gameId = Constants::GAME_ID::GOMOKU}};
}

}  // namespace core
