#pragma once

#include "views/user_panel/TabContent.h"

namespace views::user_panel {

/// A scrolling grid of the built-in avatars.
class AvatarTab : public TabContent {
public:
    AvatarTab();

    /// The name of the avatar that was tapped.
    Signal<std::string> avatarEvent;
};

}  // namespace views::user_panel
