#pragma once

#include "protocol/Facebook.h"
#include "protocol/Sharing.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What scenes are opened with; a scene reads its own with `params<T>()`. The profile overlay gets a
// core::ProfileTarget and the chat overlay a protocol::Conversation.
namespace scenes {

struct InitialParams {
    std::optional<std::string> username;  ///< Whose games the history list shows.
    std::optional<protocol::Id> tableId;  ///< The table for which the lobby was opened.
};

struct PreviousScene {
    std::string name;
    InitialParams initialParams;
};

/// For a screen opened with `gotoScene`.
struct ScreenParams {
    PreviousScene previousScence;
    InitialParams initialParams;
};

struct AccountInfoParams {
    bool isShowEditAccountInfo = false;
};

/// For the VIP and payment overlays.
struct BackParams {
    std::function<void()> onBack;  ///< When set, closing runs this instead of hiding the overlay.
};

/// For the overlays that congratulate or make an offer. Each action runs after the overlay has hidden itself.
struct SharingParams {
    protocol::Achievement sharingData;
    std::function<void()> acceptCallback;
    std::function<void()> closeCallback;
};

struct FacebookFriendParams {
    std::vector<protocol::FacebookFriend> facebookFriends;
};

}  // namespace scenes
