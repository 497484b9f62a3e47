/*
 * Fills the veil of its base class with two pointers, one for each side, and with a picture and a
 * label for the pin.
 */
#include "views/chinese_chess/RoomHint.h"

#include "views/Controls.h"

namespace views::chess {
namespace {

constexpr double veilOpacity = 0.7;
constexpr double pinSide = 40;
constexpr double pinGap = 6;

}  // namespace

RoomHint::RoomHint() : Hint(veilOpacity)
{
    addPointer({.side = Align::Left, .picture = "left_game_hint.png", .size = {93, 73}, .text = MUI.HINT_CHESS_INFO});
    addPointer({.side = Align::Right, .picture = "right_game_hint.png", .size = {74, 85}, .text = MUI.HINT_FUCTIONS});
    addImage(getImagePath("pin_hint.png"), {pinSide, pinSide}, {WIDTH, 0}, anchor::TopRight);
    // Placed 46 in from the right edge: 40 for the picture and 6 of gap.
    add<Label>({.text = MUI.HINT_PIN, .at = {WIDTH - pinSide - pinGap, pinSide}, .textAlign = Align::Right});
}

}  // namespace views::chess
