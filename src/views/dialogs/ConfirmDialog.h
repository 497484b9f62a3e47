#pragma once

#include "views/Dialog.h"

namespace views {

/// A question with Cancel and OK.
class ConfirmDialog : public Dialog {
public:
    enum class Event { Submit, Cancel };

    explicit ConfirmDialog(std::string message);

    Signal<Event> dialogEvent;
};

}  // namespace views
