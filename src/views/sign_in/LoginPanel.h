#pragma once

#include "views/sign_in/CredentialsPanel.h"

namespace views {

/// The form of the sign-in screen. Checking what was typed is up to the owner.
class LoginPanel : public CredentialsPanel {
public:
    struct Event {
        enum class Type { Login, Reset, Register };

        Type type;
        Credentials data;  ///< With `Login`.
    };

    LoginPanel();

    Signal<Event> popupEvent;

private:
    void addResetButton();
};

}  // namespace views
