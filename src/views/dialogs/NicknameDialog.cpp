/*
 * Adds an enter button and an exit button to the entry page. Both call the base's submit() and
 * cancel() directly, so an empty name is emitted like any other.
 */
#include "views/dialogs/NicknameDialog.h"

#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/LabelColors.h"

namespace views {
namespace {

// Counted from the middle of the submit button: 80 to the left and 60 down.
constexpr Point backOffset{-80, 60};
constexpr Size backSize{1.5 * STANDARD_SIZE, STANDARD_SIZE};

Size rowSize()
{
    return {0.75 * WIDTH, ROW_HEIGHT};
}

}  // namespace

NicknameDialog::NicknameDialog()
    : EntryPage({.ground = palette::black, .frame = rowSize(), .placeholder = MUI.FACEBOOK_ENTER_NICK_LABEL})
{
    // The field's frame and the button are both ROW_HEIGHT high, so the extra 1 leaves a thin line
    // of ground between them.
    const Point submitAt = textfield.position() + Point{0, ROW_HEIGHT + 1};
    add<Button>({.at = submitAt,
                 .size = rowSize(),
                 .images = withHighlight("btn_orange"),
                 .text = MUI.ENTER_GAME_BUTTON_LABEL,
                 .textColor = darkGreyLabel,
                 .onRelease = [this] { submit(); }});
    auto& back = add<ButtonWithImage>({.button = {.at = submitAt + backOffset,
                                                  .size = backSize,
                                                  .text = MUI.EXIT_BUTTON_LABEL,
                                                  .onRelease = [this] { cancel(); }},
                                       .leftImage = getImagePath("btn_left_arrow.png")});
    back.onTap([this] { cancel(); });
}

}  // namespace views
