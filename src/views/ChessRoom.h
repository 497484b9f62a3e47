#pragma once

#include <string_view>

namespace views {

/// Whether the screen of that name is the room of a host, a guest or a viewer.
[[nodiscard]] bool isChineseChessRoom(std::string_view screen);

/// Whether the current screen is a Chinese chess room.
[[nodiscard]] bool isInChineseChessRoom();

/// Whether the current screen is a room of either game, from which nothing may lead the player away by accident: to
/// leave one is to give up the game.
[[nodiscard]] bool isInGameRoom();

}  // namespace views
