#pragma once

#include "views/Button.h"

namespace views {

/// The labels of a dialog's buttons: dark on the orange face, light on the grey one.
inline constexpr StateColors darkGreyLabel{{0.24, 0.24, 0.24}, {0.24, 0.24, 0.24, 0.5}};
inline constexpr StateColors lightGreyLabel{{0.8, 0.8, 0.8}, {0.8, 0.8, 0.8, 0.5}};

}  // namespace views
