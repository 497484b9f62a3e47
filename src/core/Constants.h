#pragma once

#include "core/constants/Layout.h"
#include "core/constants/Screens.h"
#include "engine/Time.h"
#include "generated/Texts.h"
#include "protocol/Codes.h"
#include "protocol/Role.h"

/// What most screens need. The headers of core/constants/ that are not included here hold the rest.
namespace Constants {

using protocol::CODE;
using protocol::ERROR;
using protocol::GAME_DATA;
using protocol::GAME_STATUS;
using protocol::GROUP;
using protocol::TYPE;

/// The texts of the current language. They change with it, so look a text up at each use.
extern const core::Texts& MUI;

/// Replaces all of MUI with a decoded text table. A key that the table lacks gives "".
void setTexts(const base::Json& table);

inline constexpr const char* VERSION = "3.6.7";

namespace GAME_ID {
extern const protocol::GameId& CHINESE_CHESS;
extern const protocol::GameId& GOMOKU;
}  // namespace GAME_ID

/// The `tag` of a message.
namespace TAG {
inline constexpr int NORMAL = 0;
inline constexpr int FORCE = 1;
inline constexpr int NEW_TABLES_ONLY = 1;
inline constexpr int PLAYING_TABLES_ONLY = 2;
}  // namespace TAG

using protocol::Role;
inline constexpr Role DEFAULT_ROLE = Role::None;
inline constexpr Role HOST_ROLE = Role::Host;
inline constexpr Role GUEST_ROLE = Role::Guest;
inline constexpr Role VIEWER_ROLE = Role::Viewer;
inline constexpr Role HOST_NOT_ENOUGH_MONEY_SWITCH_GUEST_TO_HOST_ROLE = Role::SwitchGuestToHost;
inline constexpr Role GUEST_NOT_ENOUGH_MONEY_SWITCH_TO_VIEWER_ROLE = Role::SwitchToViewer;

namespace TOP_PLAYERS_TYPE {
inline constexpr int MONEY = 1;
}

/// The balance below which a rewarded video is offered, unless the server names another.
inline constexpr protocol::Money IS_ACTIVE_VUNGLE = 10'000;

/// How long "do not disturb" holds invitations back.
inline constexpr std::chrono::seconds DELAY_TIME_OF_INVITATION{600};

/// The time left on a clock from which it warns.
inline constexpr std::chrono::seconds TIMEOUT_WARNING_SINCE{10};

/// The pause between two requests to rate the app.
inline constexpr std::chrono::seconds SECS_OF_WEEKS = std::chrono::weeks{1};

/// The bytes kept of a line of table chat.
inline constexpr std::size_t NUMBER_PREVENT_CHAT = 35;

/// The number of the last built-in avatar; the first is 0.
inline constexpr int TOTAL_AVATAR = 26;

/// The sign-ins during which new features wear their badge.
inline constexpr int TIMESNOTIFICATE_VIP_FEATURE = 5;

}  // namespace Constants
