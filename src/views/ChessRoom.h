#pragma once

#include <string_view>

namespace views {

/// Whether the screen of that name is the room of a host, a guest or a viewer.
[[nodiscard]] bool isChineseChessRoom(std::string_view screen);

/// Whether the current screen is a Chinese chess room, from which nothing may lead the player away by accident.
[[nodiscard]] bool isInChineseChessRoom();

}  // namespace views
