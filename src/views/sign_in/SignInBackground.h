#pragma once

#include "views/Kit.h"

namespace views {

/// Covers the screen with the dark ground of the screens that come before a sign-in.
void addSignInBackground(Group& parent);

}  // namespace views
