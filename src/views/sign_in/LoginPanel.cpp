#include "views/sign_in/LoginPanel.h"

#include "views/Controls.h"
#include "views/TextField.h"

namespace views {
namespace {

constexpr Color green = Color::hex(0x21825A);
constexpr Size resetSize{24, 24};
constexpr double resetInset = 21;

}  // namespace

LoginPanel::LoginPanel()
{
    addResetButton();
    addSubmitButton(MUI.LOGIN_BUTTON_LABEL, green, [this] { popupEvent.emit({Event::Type::Login, typed()}); });
    addLink(MUI.REGISTER_TITLE + " >>", Align::Right, [this] { popupEvent.emit({.type = Event::Type::Register}); });

    passwordField().userInput.listen(lifetime(), [this](EditPhase phase) {
        if (phase == EditPhase::Submitted)
            nameField().focus();
    });
}

void LoginPanel::addResetButton()
{
    const auto report = [this] {
        hideKeyboard();
        popupEvent.emit({.type = Event::Type::Reset});
    };
    add<Button>({.at = {box.right() - resetInset, box.bottom() - rowSize.height / 2},
                 .size = resetSize,
                 .images = withoutHighlight("btn_question"),
                 .onRelease = report});
}

}  // namespace views
