#pragma once

#include "views/Dialog.h"

namespace views {

/// The full-screen page that lists the user's level in each game.
class ExperienceDialog : public Dialog {
public:
    ExperienceDialog();

    /// The back button was released.
    Signal<> dialogEvent;
};

}  // namespace views
