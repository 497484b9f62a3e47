/*
 * Draws a stroked, unfilled rectangle just inside the screen and hangs the mark below its lower
 * right corner.
 */
#include "views/caro/ViewerFrame.h"

#include "views/Controls.h"

namespace views::caro {
namespace {

constexpr Color frameColour = Color::hex(0xFF4E00);
constexpr double strokeWidth = 2;
constexpr Size markSize{72, 20};

}  // namespace

ViewerFrame::ViewerFrame(double bottom)
{
    // With a stroke of 2 it runs from (1, 1) to (WIDTH - 1, bottom): half a stroke in from the
    // left, top and right edges, and exactly on `bottom` below.
    auto& frame = addRect({WIDTH - strokeWidth, bottom - strokeWidth / 2}, {strokeWidth / 2, strokeWidth / 2},
                          palette::clear, anchor::TopLeft);
    frame.setStroke(frameColour, strokeWidth);
    addImage(getImagePath("border_viewmode.png"), markSize, {WIDTH, bottom}, anchor::TopRight);
}

}  // namespace views::caro
