/*
 * Lays black over the four sides of the board, draws the hairlines and the swipe hints, and hands
 * the top band to the side panels, so that it keeps touches from the board and still lets a swipe
 * start. Both clock bars live in one group, which a single visibility switch lights or hides. They
 * start hidden.
 */
#include "views/chinese_chess/RoomFrame.h"

#include "views/Controls.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"

namespace views::chess {
namespace {

constexpr Size timeoutBarSize{307, 12};
constexpr Size hintSize{3, 32};
constexpr double hintInset = 2;

}  // namespace

RoomFrame::RoomFrame(SidePanels& panels) : timeoutBars_(addGroup())
{
    const Size side{(WIDTH - Constants::BOARD_IMG_WIDTH) / 2, HEIGHT};
    addRect(side, {}, palette::black, anchor::TopLeft);
    addRect(side, {WIDTH, 0}, palette::black, anchor::TopRight);

    const Size band{WIDTH, layout::boardTop()};
    const Size hairline{WIDTH, 0.5};
    panels.swipeThrough(addRect(band, {}, palette::black, anchor::TopLeft));
    addRect(band, {0, HEIGHT}, palette::black, anchor::BottomLeft);
    addRect({WIDTH, layout::barHeight}, {}, layout::darkGrey, anchor::TopLeft);
    addRect(hairline, {0, layout::barHeight}, palette::hairline, anchor::TopLeft);
    addRect(hairline, {0, HEIGHT - layout::barHeight}, palette::hairline, anchor::BottomLeft);

    for (const double x : {hintInset, WIDTH - hintInset})
        addImage(getImagePath("icon_slider.png"), hintSize, {x, HEIGHT / 2});

    timeoutBars_.addImage(getImagePath("timeout_top.png"), timeoutBarSize, {WIDTH / 2, layout::boardTop()},
                          anchor::BottomCenter);
    timeoutBars_.addImage(getImagePath("timeout_bottom.png"), timeoutBarSize, {WIDTH / 2, layout::boardBottom()},
                          anchor::TopCenter);
    // The group was created in the initializer list, ahead of the black bands, which would
    // otherwise cover the bars.
    timeoutBars_.toFront();
    showTimeout(false);
}

}  // namespace views::chess
