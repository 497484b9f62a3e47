#pragma once

#include "views/dialogs/EntryPage.h"

namespace views {

/// Asks for the user name of a new account that is tied to a social one. Checking the name is up to the owner.
class NicknameDialog : public EntryPage {
public:
    NicknameDialog();
};

}  // namespace views
