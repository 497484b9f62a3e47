/*
 * Builds a form of three fields under one title and sends them together as one profile change. The
 * user record is read twice: for the hints when the page is built, and again in submit for the
 * fields left empty.
 */
#include "views/account/PersonalEditor.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/dialogs/Form.h"
#include "views/dialogs/Page.h"

namespace views {
namespace {

using namespace form;

TextField* addRow(Group& page, int row, const std::string& hint, InputType type)
{
    return &addField(page, {.placeholder = hint, .at = rowAt(firstRuleY, row), .inputType = type});
}

std::string typedOr(const TextField& field, const std::optional<std::string>& stored)
{
    // A stored value can be replaced but not blanked. With neither typed nor stored text the
    // result is an empty string.
    return field.text().empty() ? stored.value_or("") : field.text();
}

}  // namespace

PersonalEditor::PersonalEditor()
{
    const auto& user = global().user;
    addPage(*this, [this] { popupEvent.emit({.type = Event::Type::Back}); });
    addSection(*this, MUI.EDIT_PERSONAL_INFORMATION_TITLE, firstRuleY);
    fullname_ = addRow(*this, 0, hintOf(user.fullname, MUI.FULL_NAME_LABEL), InputType::Default);
    userId_ = addRow(*this, 1, hintOf(user.userId, MUI.USER_ID_LABEL), InputType::Number);
    phone_ = addRow(*this, 2, hintOf(user.phone, MUI.PHONE_LABEL), InputType::Number);
    // Rows count from 0 here, so row 3 is the first free one below the fields.
    addChangeButton(*this, rowAt(firstRuleY, 3) + Point{0, gap}, [this] { submit(); });
}

void PersonalEditor::submit() const
{
    const auto& user = global().user;
    // All three values are sent on each submit, even when only one was typed.
    popupEvent.emit({Event::Type::UpdateProfile,
                     {.fullname = typedOr(*fullname_, user.fullname),
                      .phone = typedOr(*phone_, user.phone),
                      .userId = typedOr(*userId_, user.userId)}});
}

}  // namespace views
