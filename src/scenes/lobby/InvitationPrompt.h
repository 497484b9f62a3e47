#pragma once

#include "base/Callback.h"

#include <string>

namespace scenes {

/// Asks whether the user accepts an invitation to a table of any game. They may also ask not to be disturbed, and
/// invitations are then dropped for a while. So is one that finds another alert open.
void promptInvitation(std::string text, base::Callback<> onAccept);

}  // namespace scenes
