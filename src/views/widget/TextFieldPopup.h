#pragma once

#include "views/Dialog.h"
#include "views/TextField.h"
#include "views/widget/PopupEvent.h"

namespace views {

class EntryBar;

/// Asks for one line of text over a dimmed screen, and has the keyboard from the start. Only its enter button submits;
/// the back arrow and a touch on the dim cancel.
class TextFieldPopup : public Dialog {
public:
    struct Options {
        std::string placeholder;
        InputType inputType = InputType::Default;
        bool isSecure = false;
        double yTextField = 0;  ///< Moves the bar with the field down.
    };

    explicit TextFieldPopup(Options options);

    Signal<PopupEvent> popupEvent;

private:
    void enter();

    EntryBar* bar_ = nullptr;
};

}  // namespace views
