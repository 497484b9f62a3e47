#include "views/home/HomeHint.h"

#include "views/Controls.h"

#include <utility>

namespace views {
namespace {

constexpr auto readingTime = 2s;
constexpr auto fadeTime = 500ms;

constexpr double pictureInset = 38;
constexpr double textInset = 8;
constexpr double textBelowMiddle = 48;
constexpr double invitationAboveBottom = 120;

}  // namespace

HomeHint::HomeHint()
{
    addRect({WIDTH, HEIGHT}, screenCenter(), palette::black.withAlpha(0.8));
    addPointer("left_home_hint.png", {85, 66}, MUI.HINT_RANKING, Align::Left);
    addPointer("right_home_hint.png", {73, 77}, MUI.HINT_FUCTIONS, Align::Right);

    touch.listen(lifetime(), [this](const Touch&) {
        dismiss();
        return true;
    });
    engine::after(readingTime, lifetime(), [this] { allowDismissal(); });
}

void HomeHint::addPointer(const std::string& picture, Size size, const std::string& text, Align side)
{
    const bool isLeft = side == Align::Left;
    const auto fromEdge = [isLeft](double inset) { return isLeft ? inset : WIDTH - inset; };
    addImage(getImagePath(picture), size, {fromEdge(pictureInset), HEIGHT / 2},
             isLeft ? anchor::CenterLeft : anchor::CenterRight);
    add<Text>({.text = text,
               .at = {fromEdge(textInset), HEIGHT / 2 + textBelowMiddle},
               .anchor = isLeft ? anchor::TopLeft : anchor::TopRight,
               .box = {WIDTH / 2 - 2 * textInset, 0},
               .align = side});
}

void HomeHint::allowDismissal()
{
    isDismissable_ = true;
    auto& invitation = add<Label>({.text = MUI.TAP_TO_CLOSE_TITLE,
                                   .at = {WIDTH / 2, HEIGHT - invitationAboveBottom},
                                   .textColor = COLOR::ORANGE});
    invitation.setAlpha(0);
    engine::tween(invitation, {.time = fadeTime, .alpha = 1});
}

void HomeHint::dismiss()
{
    if (std::exchange(isDismissable_, false))
        engine::tween(*this, {.time = fadeTime, .alpha = 0}, [this] { removeSelf(); });
}

}  // namespace views
