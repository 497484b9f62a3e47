/*
 * Lays out a page with a password section, an e-mail section and help lines, and turns the two
 * change buttons into UpdateProfile events. A password change passes through the check of the
 * current password, then those of the new one, then the comparison with the repeated one; the
 * first stage that fails ends it and nothing is emitted. The e-mail section works independently of
 * the password fields. The back button emits Back.
 */
#include "views/dialogs/ChangePasswordDialog.h"

#include "core/Global.h"
#include "core/util/Validation.h"
#include "engine/Alerts.h"
#include "engine/Codecs.h"
#include "views/Controls.h"
#include "views/InputChecks.h"
#include "views/TextField.h"
#include "views/dialogs/Form.h"
#include "views/dialogs/Page.h"
#include "views/dialogs/StrengthBar.h"

namespace views {
namespace {

using namespace form;

// Both positions are fixed and not derived from the rows above them, so a row added to a section
// means moving these too.
constexpr double emailRuleY = 258;
constexpr double helpTop = 354;

void addHelp(Group& page)
{
    double top = helpTop;
    for (const auto& line : {MUI.TUTORIAL_CREATE_PASSWORD_LABEL, ". " + MUI.CONDITION_TWO_CREATE_PASSWORD,
                             MUI.CONDITION_THREE_CREATE_PASSWORD}) {
        const auto& text = page.add<Text>({.text = line,
                                           .at = {leftEdge(), top},
                                           .color = COLOR::DARK_GRAY,
                                           .anchor = anchor::TopLeft,
                                           .box = {rowWidth(), 0}});
        top += text.height() + gap / 2;
    }
}

bool isNewPasswordLongEnough(const std::string& password)
{
    return acceptInput(Util::verifyPassword(password), MUI.PLEASE_INPUT_NEW_PASSWORD_LABEL,
                       MUI.NEW_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL);
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(Checks checks) : checks_(checks)
{
    addPage(*this, [this] { popupEvent.emit({.type = Event::Type::Back}); });
    addPasswordSection();
    addEmailSection();
    addHelp(*this);
}

void ChangePasswordDialog::addPasswordSection()
{
    addSection(*this, MUI.CHANGE_PASSWORD_TITLE_LABEL, firstRuleY);
    current_ =
        &addField(*this, {.placeholder = MUI.CURRENT_PASSWORD_LABEL, .at = rowAt(firstRuleY, 0), .isSecure = true});
    new_ = &addField(*this, {.placeholder = MUI.NEW_PASSWORD_LABEL, .at = rowAt(firstRuleY, 1), .isSecure = true});
    repeated_ = &addField(*this, {.placeholder = MUI.RE_PASSWORD_LABEL, .at = rowAt(firstRuleY, 2), .isSecure = true});

    // The bar's middle lies half a field and half a bar below the field's middle, so the bar
    // touches the field's lower edge. With heights of 30 and 4 that is 17 down.
    const double barY = repeated_->y() + (STANDARD_SIZE + StrengthBar::thickness) / 2;
    auto& strength = add<StrengthBar>(Point{leftEdge(), barY}, rowWidth());
    new_->userInput.listen(lifetime(), [this, &strength](EditPhase) { strength.rate(new_->text()); });

    // The extra offset makes room for the strength bar, which sits between the last field and this
    // button.
    addChangeButton(*this, rowAt(firstRuleY, 3) + Point{0, StrengthBar::thickness + gap}, [this] { changePassword(); });
}

void ChangePasswordDialog::addEmailSection()
{
    addSection(*this, MUI.CHANGE_EMAIL_TITLE_LABEL, emailRuleY);
    email_ =
        &addField(*this, {.placeholder = hintOf(global().user.email, MUI.EMAIL_LABEL), .at = rowAt(emailRuleY, 0)});
    addChangeButton(*this, rowAt(emailRuleY, 1) + Point{0, gap}, [this] { changeEmail(); });
}

bool ChangePasswordDialog::passesChecks(const std::string& password) const
{
    const bool isNewValid = isNewPasswordLongEnough(password);
    if (checks_ == Checks::Lenient)
        return isNewValid;

    // Both are judged, so that the user hears of each.
    const bool isRepeatedValid = isNewPasswordLongEnough(repeated_->text());
    // The weakness check comes last and runs only when both lengths have passed.
    return isNewValid && isRepeatedValid && !Util::checkWeakPassword(password);
}

void ChangePasswordDialog::changePassword() const
{
    if (!acceptInput(Util::verifyPassword(current_->text()), MUI.PLEASE_INPUT_CURRENT_PASSWORD_LABEL,
                     MUI.CURRENT_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL))
        return;

    const std::string password = new_->text();
    if (!passesChecks(password))
        return;
    // Lenient mode skips the length check of the repeated password, but a mismatch is still caught
    // here in both modes.
    if (password != repeated_->text()) {
        engine::runtime().alerts().show({MUI.WARNING_LABEL, MUI.PASSWORD_NOT_MATCH_LABEL, {MUI.OK_BUTTON_LABEL}});
        return;
    }
    // The hash is taken from the current password as typed, whereas changeEmail() sends the one
    // kept in the user's global data.
    popupEvent.emit(
        {Event::Type::UpdateProfile, {.hashedPassword = engine::md5Hex(current_->text()), .newPassword = password}});
}

void ChangePasswordDialog::changeEmail() const
{
    popupEvent.emit({Event::Type::UpdateProfile,
                     {.hashedPassword = global().user.hashedPassword,
                      .email = email_->text(),
                      .lang = core::codeOf(core::currentLanguage())}});
}

}  // namespace views
