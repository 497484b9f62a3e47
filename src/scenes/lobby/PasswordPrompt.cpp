/*
 * Puts up a text popup for a number and hands the entered text to the caller unchecked.
 */
#include "scenes/lobby/PasswordPrompt.h"

#include "core/Constants.h"
#include "views/widget/TextFieldPopup.h"

namespace scenes {

using namespace views;

Dialog& promptPassword(Group& parent, base::Callback<const std::string&> onEntered)
{
    auto& popup = parent.add<TextFieldPopup>(
        {.placeholder = Constants::MUI.ENTER_PASSWORD_LABEL, .inputType = InputType::Number});
    popup.popupEvent.listen(popup.lifetime(), [&popup, onEntered = std::move(onEntered)](const PopupEvent& event) {
        if (event.type == PopupEvent::Type::Enter)
            onEntered(event.text);
        // Runs for each popup event, entered or not, and only after `onEntered` has returned.
        popup.close();
    });
    return popup;
}

}  // namespace scenes
