#pragma once

namespace views {

/// Whether the current screen is a Chinese chess room, from which nothing may lead the player away by accident.
[[nodiscard]] bool isInChineseChessRoom();

}  // namespace views
