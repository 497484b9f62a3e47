#pragma once

#include "base/Callback.h"
#include "views/Dialog.h"

namespace scenes {

/// Asks for a table's password. The prompt closes itself; whether the password is right is for the server to say.
views::Dialog& promptPassword(views::Group& parent, base::Callback<const std::string&> onEntered);

}  // namespace scenes
