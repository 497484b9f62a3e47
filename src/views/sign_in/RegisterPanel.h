#pragma once

#include "views/sign_in/CredentialsPanel.h"

namespace views {

/// The form of the registration screen, which rates the password as it is typed. It refuses a blank entry, and a
/// password that repeats the name, with an alert; checking their lengths is up to the owner.
class RegisterPanel : public CredentialsPanel {
public:
    struct Event {
        enum class Type { Register, BackToLogin };

        Type type;
        Credentials data;  ///< With `Register`.
    };

    RegisterPanel();

    Signal<Event> popupEvent;

private:
    void addStrengthBar();
    void addPasswordRules();
    void submit() const;
};

}  // namespace views
