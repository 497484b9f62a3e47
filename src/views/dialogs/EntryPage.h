#pragma once

#include "views/Dialog.h"

namespace views {

class TextField;

/// The base of the full-screen pages that ask for one line of text.
class EntryPage : public Dialog {
public:
    struct Event {
        enum class Type { Submit, Cancel };

        Type type;
        std::string data;  ///< With `Submit`: the text exactly as typed.
    };

    Signal<Event> dialogEvent;

protected:
    /// Lays out the ground and, on a white frame of that size, the field.
    EntryPage(Color ground, Size frame, const std::string& placeholder);

    /// What the submit button and the return key do.
    virtual void submit();
    void cancel();

    TextField& textfield;
};

}  // namespace views
