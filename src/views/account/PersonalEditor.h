#pragma once

#include "views/dialogs/ChangePasswordDialog.h"

namespace views {

/// The page for the user's full name, ID number and phone. The stored values are the fields' placeholders, and a field
/// that is left empty keeps its value.
class PersonalEditor : public Dialog {
public:
    using Event = ChangePasswordDialog::Event;

    PersonalEditor();

    Signal<Event> popupEvent;

private:
    void submit() const;

    TextField* fullname_ = nullptr;
    TextField* userId_ = nullptr;
    TextField* phone_ = nullptr;
};

}  // namespace views
