/*
 * Adds a submit and an exit button to the entry page and holds back an empty address. Submitting
 * runs through submitAddress(), which either shows a message or hands over to the base's submit();
 * exit goes straight to the base's cancel().
 */
#include "views/dialogs/ForgotPasswordDialog.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "views/Controls.h"
#include "views/TextField.h"

namespace views {
namespace {

constexpr Size rowSize{280, 40};
constexpr double cornerRadius = 5;
// The drops are measured between middles: from the field to the submit button, and from there to
// the exit button.
constexpr double submitDrop = ROW_HEIGHT + 16;
constexpr double backDrop = 45;
constexpr double backX = 50;
constexpr Color pressedLabel = palette::black.withAlpha(0.5);
constexpr Button::Shape submitShape{.fill = {{0.38, 0.58, 0.02}, {0, 0.5, 0.1}},
                                    .stroke = {{1, 0, 0}, {0.8, 0.8, 0.8}},
                                    .strokeWidth = 0.5,
                                    .cornerRadius = cornerRadius};

}  // namespace

ForgotPasswordDialog::ForgotPasswordDialog()
    : EntryPage({.ground = {0.13, 0.13, 0.13},
                 .frame = rowSize,
                 .cornerRadius = cornerRadius,
                 .placeholder = MUI.RECOVERY_EMAIL_LABEL})
{
    // Both buttons are placed from the field's position, so they follow if the base page moves it.
    const Point submitAt = textfield.position() + Point{0, submitDrop};
    add<Button>({.at = submitAt,
                 .size = rowSize,
                 .shape = submitShape,
                 .text = MUI.GET_PASSWORD_BUTTON_LABEL,
                 .fontSize = 14,
                 .textColor = StateColors{palette::white, pressedLabel},
                 .onRelease = [this] { submitAddress(); }});
    add<Button>({.at = {backX, submitAt.y + backDrop},
                 .size = {2.5 * STANDARD_SIZE, STANDARD_SIZE},
                 .text = "<<  " + MUI.EXIT_BUTTON_LABEL,
                 .textColor = StateColors{COLOR::ORANGE, pressedLabel},
                 .onRelease = [this] { cancel(); }});
}

void ForgotPasswordDialog::submitAddress() const
{
    // An empty field brings up the message and emits nothing, so the user can go on typing on the
    // same page.
    if (textfield.text().empty())
        global().messageBarView->show(MUI.PLEASE_INPUT_EMAL_LABEL);
    else
        submit();
}

}  // namespace views
