#pragma once

#include "protocol/Role.h"

#include <string>
#include <vector>

namespace Util {

/// A row of the settings panel or of a room's menu.
enum class MenuRow {
    Sound,
    Music,
    Language,
    Logout,
    Ruby,
    AccountInformation,
    PersonalInformation,
    Transactions,
    Avatar,
    KickGuest,
    Resign,
    Restart,
    Leave,
    BackToCategory,
    ChangeChessBoard,
    PinDeathChessBar,
    History,
    Vip,
    FootballBetting,
    Following,
};

/// In the current language.
[[nodiscard]] const std::string& textOf(MenuRow row);

/// The paths of a row's icon when on and when off. They differ only for the two switches.
struct RowIcons {
    std::string image;
    std::string highlight;
};

[[nodiscard]] RowIcons getImageFromText(MenuRow row);

struct MenuGroup {
    std::string title;
    std::vector<MenuRow> data;
};

struct RoomMenu {
    MenuGroup fixtures;  ///< What the user may do at the table.
    MenuGroup systems;
};

/// Empty for anyone but a host, a guest or a viewer.
[[nodiscard]] RoomMenu getFixturesWithRole(protocol::Role role);

}  // namespace Util
