/*
 * Fills in a frame that reaches from 135 above the middle to 110 below it, then writes the number
 * of keys over the picture's lower right corner.
 */
#include "views/dialogs/UseKeyJoinRoomDialog.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr Point countInset{4, 3};

}  // namespace

UseKeyJoinRoomDialog::UseKeyJoinRoomDialog(int keyCount)
    : RoomEntryDialog({.title = MUI.OPEN_ROOM,
                       .message = {{.text = MUI.OPEN_ROOM_PART_1},
                                   {.text = MUI.OPEN_ROOM_PART_2, .isHighlighted = true},
                                   {.text = MUI.OPEN_ROOM_PART_3}},
                       .picture = "icon_key1.png",
                       .action = MUI.OK_BUTTON_LABEL,
                       .actionEvent = Event::UseKeyJoinRoom,
                       .top = -135,
                       .pictureY = 0,
                       .actionY = 80,
                       .bottom = 110})
{
    // Repeats where the base class put the picture, which holds while pictureY is 0; change both
    // together. The corner is 45 right of and below the middle, so the text ends at 41 and 42.
    const Rect picture = Rect::around(screenCenter(), pictureSize);
    add<Text>({.text = "x" + std::to_string(keyCount),
               .at = Point{picture.right(), picture.bottom()} - countInset,
               .font = {.size = 18},
               .anchor = anchor::BottomRight});
}

}  // namespace views
