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

    struct Look {
        Color ground;
        Size frame;  ///< The white rectangle under the field.
        double cornerRadius = 0;
        std::string placeholder;
    };

    Signal<Event> dialogEvent;

protected:
    /// Lays out the ground and the field.
    explicit EntryPage(const Look& look);

    void submit() const;
    void cancel() const;

    TextField& textfield;
};

}  // namespace views
