#pragma once

#include "base/Signal.h"
#include "core/util/Menus.h"

#include <variant>

namespace views::chess {

enum class RoomAction {
    Start,
    Ready,
    TimeUp,  ///< The user's turn clock or either total clock has run out. Never for a viewer.

    Chat,
    BettingViewer,
    CaptureScreen,  ///< The user has agreed. The button spins until `resetUploadScreenButton`.

    ShowInfo,        ///< The left panel opens and wants `updateInfo`.
    ShowInviteList,  ///< The same for a host who is alone: it also wants the players to invite.
    InviteAll,
    UpgradeVip,  ///< The user asks for the VIP account screen.

    CloseFinishDialog,  ///< Every phase of every touch on the finish layer, ahead of what it leads to.
    RestartMatch,
    SwitchRoleToHost,
    SwitchRoleToViewer,
    GotoLobby,
};

/// KickGuest, Restart, Resign, Leave or ChangeChessBoard.
struct MenuChoice {
    Util::MenuRow row{};
    bool byButton = false;  ///< From the exit or the resign button rather than from the menu.

    bool operator==(const MenuChoice&) const = default;
};

/// The user has pinned or unpinned the bars of captured pieces, and the room is to remember it.
struct PinChanged {
    bool isPinned = false;

    bool operator==(const PinChanged&) const = default;
};

struct Invite {
    std::string user;

    bool operator==(const Invite&) const = default;
};

/// What the room view reports to its room.
using RoomEvent = std::variant<RoomAction, MenuChoice, PinChanged, Invite>;
using RoomSignal = base::Signal<RoomEvent>;

}  // namespace views::chess
