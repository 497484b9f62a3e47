/*
 * Builds the hint from a veil and two pointers, aligned left and right, which share one offset so
 * that they match.
 */
#include "views/home/HomeHint.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr double veilOpacity = 0.8;
constexpr double besideButtons = 38;

}  // namespace

HomeHint::HomeHint() : Hint(veilOpacity)
{
    addPointer({Align::Left, "left_home_hint.png", {85, 66}, besideButtons, MUI.HINT_RANKING});
    addPointer({Align::Right, "right_home_hint.png", {73, 77}, besideButtons, MUI.HINT_FUCTIONS});
}

}  // namespace views
