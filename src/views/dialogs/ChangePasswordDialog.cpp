#include "views/dialogs/ChangePasswordDialog.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Validation.h"
#include "engine/Alerts.h"
#include "engine/Codecs.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/LabelColors.h"
#include "views/dialogs/Page.h"
#include "views/dialogs/StrengthBar.h"

namespace views {
namespace {

constexpr double emailRuleY = 258;
constexpr double helpTop = 354;
constexpr double rowPitch = STANDARD_SIZE + 1;
constexpr double gap = 8;

double rowWidth()
{
    return WIDTH * 7 / 8;
}

double leftEdge()
{
    return (WIDTH - rowWidth()) / 2;
}

/// The middle of a row under a section's rule; rows count from 0.
Point rowAt(double ruleY, int row)
{
    return {WIDTH / 2, ruleY + gap + STANDARD_SIZE / 2 + row * rowPitch};
}

TextField* addField(Group& page, const std::string& placeholder, Point at, bool isSecure)
{
    return &addFramedField(page, {.placeholder = placeholder, .at = at, .width = rowWidth(), .isSecure = isSecure});
}

void addChangeButton(Group& page, Point at, std::function<void()> action)
{
    page.add<Button>({.at = at,
                      .size = {rowWidth(), STANDARD_SIZE},
                      .images = withHighlight("btn_orange"),
                      .text = MUI.CHANGE_BUTTON_LABEL,
                      .textColor = darkGreyLabel,
                      .onRelease = std::move(action)});
}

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

/// Says on the message bar what is wrong with a password that is empty or too short.
bool isLongEnough(const std::string& password, const std::string& ifEmpty, const std::string& ifShort)
{
    const auto check = Util::verifyPassword(password);
    if (check != Constants::OK)
        global().messageBarView->show(check == Constants::EMPTY ? ifEmpty : ifShort);
    return check == Constants::OK;
}

bool isNewPasswordLongEnough(const std::string& password)
{
    return isLongEnough(password, MUI.PLEASE_INPUT_NEW_PASSWORD_LABEL, MUI.NEW_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL);
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog()
{
    addPage(*this, [this] { popupEvent.emit({.type = Event::Type::Back}); });
    addPasswordSection();
    addEmailSection();
    addHelp(*this);
}

void ChangePasswordDialog::addPasswordSection()
{
    addSectionTitle(*this, MUI.CHANGE_PASSWORD_TITLE_LABEL, {leftEdge(), firstRuleY}, rowWidth());
    current_ = addField(*this, MUI.CURRENT_PASSWORD_LABEL, rowAt(firstRuleY, 0), true);
    new_ = addField(*this, MUI.NEW_PASSWORD_LABEL, rowAt(firstRuleY, 1), true);
    repeated_ = addField(*this, MUI.RE_PASSWORD_LABEL, rowAt(firstRuleY, 2), true);

    const double barY = repeated_->y() + (STANDARD_SIZE + StrengthBar::thickness) / 2;
    auto& strength = add<StrengthBar>(Point{leftEdge(), barY}, rowWidth());
    new_->userInput.listen(lifetime(), [this, &strength](EditPhase) { strength.rate(new_->text()); });

    addChangeButton(*this, rowAt(firstRuleY, 3) + Point{0, StrengthBar::thickness + gap}, [this] { changePassword(); });
}

void ChangePasswordDialog::addEmailSection()
{
    const std::string address = global().user.email.value_or("");
    addSectionTitle(*this, MUI.CHANGE_EMAIL_TITLE_LABEL, {leftEdge(), emailRuleY}, rowWidth());
    email_ = addField(*this, address.empty() ? MUI.EMAIL_LABEL : address, rowAt(emailRuleY, 0), false);
    addChangeButton(*this, rowAt(emailRuleY, 1) + Point{0, gap}, [this] { changeEmail(); });
}

void ChangePasswordDialog::changePassword() const
{
    if (!isLongEnough(current_->text(), MUI.PLEASE_INPUT_CURRENT_PASSWORD_LABEL,
                      MUI.CURRENT_PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL))
        return;

    // Both are judged, so that the user hears of each.
    const std::string password = new_->text();
    const bool isNewValid = isNewPasswordLongEnough(password);
    const bool isRepeatedValid = isNewPasswordLongEnough(repeated_->text());
    if (!isNewValid || !isRepeatedValid || Util::checkWeakPassword(password))
        return;

    if (password != repeated_->text()) {
        engine::runtime().alerts().show({MUI.WARNING_LABEL, MUI.PASSWORD_NOT_MATCH_LABEL, {MUI.OK_BUTTON_LABEL}});
        return;
    }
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
