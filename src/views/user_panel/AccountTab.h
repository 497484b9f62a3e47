#pragma once

#include "views/user_panel/ProfileEvent.h"
#include "views/user_panel/TabContent.h"

namespace views::user_panel {

/// The user's language, e-mail address, password and personal details, each with a button that asks to change it.
class AccountTab : public TabContent {
public:
    AccountTab();

    Signal<ProfileEvent> accountEvent;
};

}  // namespace views::user_panel
