#pragma once

#include "views/Dialog.h"

namespace views {

/// A turning picture that keeps touches from all of the screen but the strip of the user bar.
class WaitingDialog : public Dialog {
public:
    WaitingDialog();
};

}  // namespace views
