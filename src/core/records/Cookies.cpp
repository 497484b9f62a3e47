/*
 * Supplies the starting values of the cookies record and a lookup of one game's settings that
 * inserts nothing for an unknown game.
 */
#include "core/records/Cookies.h"

#include "core/Constants.h"

namespace core {

std::vector<GameItem> defaultGameItems()
{
    return {{.gameId = Constants::GAME_ID::CHINESE_CHESS}, {.gameId = Constants::GAME_ID::GOMOKU}};
}

protocol::GameSettings defaultGameSettings()
{
    return {.bet = {500, 200, 100, 0}, .time = {1min, 2min, 3min, 5min, 10min, 20min, 30min, 60min}};
}

const protocol::GameSettings& Cookies::settingsOf(protocol::GameId game) const
{
    // Static, because the returned reference must outlive the call.
    static const protocol::GameSettings none;
    const auto found = gameSettings.find(game);
    return found == gameSettings.end() ? none : found->second;
}

}  // namespace core
