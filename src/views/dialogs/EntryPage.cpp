/*
 * Builds the ground and text field shared by its derived pages, whose buttons call submit() or
 * cancel() to send the matching event.
 */
#include "views/dialogs/EntryPage.h"

#include "views/TextField.h"
#include "views/sign_in/SignInBackground.h"

namespace views {
namespace {

constexpr double fieldTop = 30;
constexpr double fieldPadding = 8;

TextField& addGroundAndField(Group& page, const EntryPage::Look& look)
{
    const Point at{WIDTH / 2, fieldTop + Constants::TEXTFIELD_HEIGHT / 2};
    page.addRect({WIDTH, HEIGHT}, screenCenter(), look.ground).blockTouches();
    addNightBay(page);
    page.addRect(look.frame, at, palette::white).setCornerRadius(look.cornerRadius);
    // The field is inset by the padding on both sides, so a frame 280 wide holds a field of 264.
    return page.add<TextField>(
        {.placeholder = look.placeholder, .at = at, .width = look.frame.width - 2 * fieldPadding});
}

}  // namespace

// The reference member has to be bound here, so the whole layout happens in the initialiser,
// before a derived constructor adds its buttons.
EntryPage::EntryPage(const Look& look) : textfield(addGroundAndField(*this, look)) {}

void EntryPage::submit() const
{
    dialogEvent.emit({Event::Type::Submit, textfield.text()});
}

void EntryPage::cancel() const
{
    dialogEvent.emit({.type = Event::Type::Cancel});
}

}  // namespace views
