#pragma once

#include "core/Language.h"
#include "views/Dialog.h"

namespace views {

/// A button for each language, and none to cancel.
class ChooseLanguageDialog : public Dialog {
public:
    ChooseLanguageDialog();

    /// Also for the language in use. Switching to it is up to the owner.
    Signal<core::Language> dialogEvent;
};

}  // namespace views
