#pragma once

#include "views/Kit.h"

namespace views {

/// Covers the screen with the evening bay that lies behind the first screens.
Image& addHomeBackground(Group& parent);

}  // namespace views
