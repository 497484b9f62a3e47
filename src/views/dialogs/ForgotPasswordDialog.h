#pragma once

#include "views/dialogs/EntryPage.h"

namespace views {

/// Asks for the e-mail address of an account whose password is forgotten. It never submits an empty one.
class ForgotPasswordDialog : public EntryPage {
public:
    ForgotPasswordDialog();

private:
    void submitAddress() const;
};

}  // namespace views
