#pragma once

#include "views/Kit.h"

namespace views {

/// The dark ground of the screens that come before a sign-in: lanterns above, and the bay by night below.
class SignInBackground : public Group {
public:
    SignInBackground();

    /// Lowers the bay, if need be, so that its lights lie under no text above `y`.
    void keepClearDownTo(double y);

private:
    Image* bay_ = nullptr;
};

/// Only the hills and the water at its foot, for a page with a dark ground of its own.
Image& addNightBay(Group& parent);

}  // namespace views
