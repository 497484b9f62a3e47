#pragma once

#include "views/Kit.h"

namespace views {

/// The base of dialogs and popups, which are laid out in screen coordinates. A dialog reports what the user decided
/// through a signal of its own, named `dialogEvent` or `popupEvent`, and stays: its owner acts and then closes it.
class Dialog : public Group {
public:
    /// Removes the dialog, and with it its fields and their keyboard. It may be called from the dialog's own event,
    /// and twice. A dialog that holds something outside the display overrides it, and calls this last.
    virtual void close() { removeSelf(); }

protected:
    Dialog() = default;
};

/// Adds a black veil that covers the screen, reaching well above and below it, and takes every touch and tap.
/// `onTap` is for a veil that dismisses.
Rectangle& addDim(Group& parent, double opacity = 0.5, std::function<void()> onTap = {});

}  // namespace views
