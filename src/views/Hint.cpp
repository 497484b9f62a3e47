#include "views/Hint.h"

#include "views/Controls.h"

#include <utility>

namespace views {
namespace {

constexpr auto readingTime = 2s;
constexpr auto fadeTime = 500ms;

constexpr double textInset = 8;
constexpr double textBelowMiddle = 48;
constexpr double invitationAboveBottom = 120;
constexpr Size plateSize{150, 36};  // Hides any text that would show through under the invitation.

}  // namespace

Hint::Hint(double opacity)
{
    addRect({WIDTH, HEIGHT}, screenCenter(), palette::black.withAlpha(opacity));

    touch.listen(lifetime(), [this](const Touch&) {
        dismiss();
        return true;
    });
    engine::after(readingTime, lifetime(), [this] { allowDismissal(); });
}

void Hint::addPointer(const Pointer& pointer)
{
    const bool isLeft = pointer.side == Align::Left;
    const auto fromEdge = [isLeft](double inset) { return isLeft ? inset : WIDTH - inset; };
    addImage(getImagePath(pointer.picture), pointer.size, {fromEdge(pointer.inset), HEIGHT / 2},
             isLeft ? anchor::CenterLeft : anchor::CenterRight);
    add<Text>({.text = pointer.text,
               .at = {fromEdge(textInset), HEIGHT / 2 + textBelowMiddle},
               .anchor = isLeft ? anchor::TopLeft : anchor::TopRight,
               .box = {WIDTH / 2 - 2 * textInset, 0},
               .align = pointer.side});
}

void Hint::allowDismissal()
{
    isDismissable_ = true;
    auto& invitation = addGroup({WIDTH / 2, HEIGHT - invitationAboveBottom});
    invitation.addRect(plateSize, {}, palette::black).setCornerRadius(plateSize.height / 2);
    invitation.add<Label>({.text = MUI.TAP_TO_CLOSE_TITLE, .textColor = COLOR::ORANGE});
    invitation.setAlpha(0);
    engine::tween(invitation, {.time = fadeTime, .alpha = 1});
}

void Hint::dismiss()
{
    if (std::exchange(isDismissable_, false))
        engine::tween(*this, {.time = fadeTime, .alpha = 0}, [this] { removeSelf(); });
}

}  // namespace views
