#pragma once

#include "views/Dialog.h"

namespace views {

/// The turning picture in the middle of the screen. It shows from when it is made until it is closed.
class LoadingDialog : public Dialog {
public:
    /// `blockTouches` counts only together with `withBackground`, which dims the screen.
    explicit LoadingDialog(bool withBackground = false, bool blockTouches = false);
};

}  // namespace views
