#pragma once

#include "views/Dialog.h"

namespace views {

/// A turning picture that keeps touches from all of the screen but the strip of the user bar.
class WaitingDialog : public Dialog {
public:
    WaitingDialog();
};

/// Shows a `WaitingDialog` from `start` to `stop`, as a screen waits for its connection to come back.
class WaitingView : public Group {
public:
    void start();

    /// Does nothing unless started.
    void stop();

    [[nodiscard]] bool isWaiting() const { return static_cast<bool>(dialog_); }

private:
    Handle<WaitingDialog> dialog_;
};

}  // namespace views
