#pragma once

#include "protocol/Profile.h"
#include "views/Dialog.h"

namespace views {

class TextField;

/// The full-screen page for choosing a new password or e-mail address. It tells the user what it can find wrong itself.
class ChangePasswordDialog : public Dialog {
public:
    struct Event {
        enum class Type { Back, UpdateProfile };

        Type type;
        protocol::ProfileChange data;  ///< With `UpdateProfile`: ready to be sent.
    };

    enum class Checks {
        Strict,   ///< A weak password is refused.
        Lenient,  ///< The new password need only be long enough, and typed alike twice.
    };

    explicit ChangePasswordDialog(Checks checks = Checks::Strict);

    Signal<Event> popupEvent;

private:
    void addPasswordSection();
    void addEmailSection();
    [[nodiscard]] bool passesChecks(const std::string& password) const;
    void changePassword() const;
    void changeEmail() const;

    Checks checks_;
    TextField* current_ = nullptr;
    TextField* new_ = nullptr;
    TextField* repeated_ = nullptr;
    TextField* email_ = nullptr;
};

}  // namespace views
