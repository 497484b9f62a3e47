/*
 * Builds one announcement with a picture, texts and a close button, and reports a tap, a press or
 * the end of its ten seconds. It does not move or leave by itself: whoever holds it calls
 * `slideTo` and `slideOut`.
 */
#include "views/widget/Banner.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr auto showTime = 10s;
constexpr auto settleTime = 500ms;

constexpr Size pictureSize{310, 91};
constexpr double pictureY = 49;
constexpr double closeSide = 40;
constexpr double closeInset = 15;  // From the picture's right edge to the middle of the button.

// From the picture's left edge, which the words and the close button follow on a screen of any width.
constexpr Point titleAt{110, 20};
constexpr double titleSize = 14;
constexpr Color titleColor{245, 102, 7};
constexpr Point contentCenter{203, 58};
constexpr Size contentRoom{185, 56};

double pictureLeft()
{
    return (WIDTH - pictureSize.width) / 2;
}

}  // namespace

// Starts one pitch above its parent's origin, at y = -98, until `slideTo` brings it down.
Banner::Banner(Options options) : Group({0, -pitch})
{
    auto& picture = addImage(getImagePath(options.picture), pictureSize, {WIDTH / 2, pictureY});
    picture.onTap([this] { report(chosen); });
    picture.blockTouches();

    const Point pictureCorner{pictureLeft(), 0};
    // The title may be 310 - 15 - 20 - 110 = 165 wide, which ends it at the close button's left
    // edge.
    add<Label>({.text = std::move(options.title),
                .at = pictureCorner + titleAt,
                .textFontSize = titleSize,
                .textColor = titleColor,
                .textAlign = Align::Left,
                .shrinkTo = pictureSize.width - closeInset - closeSide / 2 - titleAt.x});
    add<Text>({.text = std::move(options.content), .at = pictureCorner + contentCenter, .box = {contentRoom.width, 0}})
        .shrinkToFit(contentRoom);
    add<Button>({.at = {pictureLeft() + pictureSize.width - closeInset, closeSide / 2},
                 .size = {closeSide, closeSide},
                 .images = withoutHighlight("facebook-friend-exit-icon"),
                 .onRelease = [this] { report(finished); }});

    engine::after(showTime, lifetime(), [this] { report(finished); });
}

void Banner::slideTo(double y)
{
    // An earlier move may still be running, and two tweens would both be setting y.
    settling_.cancel();
    settling_ = engine::tween(*this, {.time = settleTime, .y = y, .easing = Easing::OutQuad});
}

void Banner::slideOut()
{
    // Set before the slide begins, because the timer and the touch handlers stay connected while
    // the banner moves out.
    isLeaving_ = true;
    engine::tween(*this, {.time = slideOutTime, .x = -2 * WIDTH});
}

void Banner::report(const Signal<>& event) const
{
    // Taps, the close button and the timer all pass through here, so this one test silences them
    // together.
    if (!isLeaving_)
        event.emit();
}

}  // namespace views
