/*
 * Lays out the account page as two titled sections of ruled rows, with a Facebook button below
 * while the user record holds no Facebook ID. Positions derive from the y of a section's rule, to
 * which addRow adds whole row heights. The account rows are filled once, while the personal rows
 * keep pointers to their value labels so that reload can rewrite them. Taps leave through
 * popupEvent; the panel opens no editor itself.
 */
#include "views/account/InformationPanel.h"

#include "core/Global.h"
#include "core/util/Dates.h"
#include "views/Controls.h"
#include "views/FacebookButton.h"
#include "views/dialogs/Form.h"
#include "views/dialogs/Page.h"

namespace views {
namespace {

constexpr double sectionGap = 50;
constexpr double accountRuleY = 45 + titleLift;
// The factor 4 is the number of account rows. A further row needs it raised, or the row runs into
// the personal section.
constexpr double personalRuleY = accountRuleY + 4 * ROW_HEIGHT + sectionGap;
constexpr double editInset = 8;

// Below the three personal rows and a space of 20, half the button's height is added because the
// button is placed by its centre.
constexpr double facebookY = personalRuleY + 3 * ROW_HEIGHT + 20 + FacebookButton::standardSize.height / 2;

}  // namespace

InformationPanel::InformationPanel()
{
    addPage(*this, [this] { popupEvent.emit(Event::Back); });
    addAccountSection();
    addPersonalSection();
    if (!global().user.fbUserID)
        addFacebookButton();
}

void InformationPanel::reload()
{
    const auto& user = global().user;
    // A missing value empties its label, so that no earlier text stays behind.
    fullname_->setText(user.fullname.value_or(""));
    userId_->setText(user.userId.value_or(""));
    phone_->setText(user.phone.value_or(""));
}

void InformationPanel::addAccountSection()
{
    const auto& user = global().user;
    addSection(MUI.ACCOUNT_INFORMATION_TITLE_LABEL, accountRuleY, Event::EditAccount);
    addRow(accountRuleY, 1, MUI.JOIN_DATE_LABEL, Util::convertDateTimeToString(user.createdAt.value_or("")));
    addRow(accountRuleY, 2, MUI.TOTAL_RUBY_PURCHASE, MUI.RUBY_LABEL);
    addRow(accountRuleY, 3, MUI.PASSWORD_LABEL + ":", "******");
    addRow(accountRuleY, 4, MUI.EMAIL_LABEL, user.email.value_or(""));
}

void InformationPanel::addPersonalSection()
{
    addSection(MUI.PERSONAL_INFORMATION_TITLE_LABEL, personalRuleY, Event::EditPersonal);
    fullname_ = &addRow(personalRuleY, 1, MUI.FULL_NAME_LABEL);
    userId_ = &addRow(personalRuleY, 2, MUI.USER_ID_LABEL);
    phone_ = &addRow(personalRuleY, 3, MUI.PHONE_LABEL);
    // The rows were made with empty values. This must follow all three assignments, since reload
    // dereferences the pointers.
    reload();
}

void InformationPanel::addFacebookButton()
{
    facebookButton_ = add<FacebookButton>(Point{WIDTH / 2, facebookY}, MUI.FACEBOOK_ASSOCIATE_LABEL,
                                          [this] { popupEvent.emit(Event::LinkFacebook); });
}

void InformationPanel::addSection(const std::string& title, double ruleY, Event edit)
{
    form::addSection(*this, title, ruleY);
    add<Button>({.at = {form::rightEdge() - editInset, ruleY - STANDARD_SIZE / 2},
                 .images = withHighlight("btn_edit"),
                 .onRelease = [this, edit] { popupEvent.emit(edit); }});
}

// A row lies above its own line: row 1 spans from ruleY to ruleY + ROW_HEIGHT, with the line at
// the lower end and both texts at half height.
Label& InformationPanel::addRow(double ruleY, int row, const std::string& label, const std::string& value)
{
    const double bottom = ruleY + row * ROW_HEIGHT;
    const double middle = bottom - ROW_HEIGHT / 2;
    addRect({form::rowWidth(), 1}, {WIDTH / 2, bottom}, COLOR::LIGHT_GRAY);
    const auto& name = add<Label>(
        {.text = label, .at = {form::leftEdge(), middle}, .textColor = COLOR::DARK_GRAY, .textAlign = Align::Left});
    // The value gets the width that the name leaves, less two gaps, so a longer translation of the
    // name narrows it.
    return add<Label>({.text = value,
                       .at = {form::rightEdge(), middle},
                       .width = form::rightEdge() - name.right() - 2 * form::gap,
                       .textColor = COLOR::DARK_GRAY,
                       .textAlign = Align::Right});
}

}  // namespace views
