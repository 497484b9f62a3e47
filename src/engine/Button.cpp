/*
 * Draws a push button from a rectangle, an optional picture and a label, and turns the touches
 * offered to it into signals. The held flag links the parts: a touch that begins while the button
 * is enabled sets it, the end of the touch or disabling clears it, and the look is picked from it
 * and the stored options. Changing colours, pictures or the enabled state reapplies that look at
 * once.
 */
#include "engine/Button.h"

#include "engine/Image.h"
#include "engine/Shapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double labelMargin = 4;
constexpr double leftLabelIndent = 10;
constexpr Color pressedTint{0.7, 0.7, 0.7};

}  // namespace

Button::Button(Options options) : Group(options.at), options_(std::move(options))
{
    face_ = &addRect(options_.size, {}, palette::clear);
    face_->setCornerRadius(options_.cornerRadius);

    // Left gives -1, centre 0, right 1. A left label on a button 100 wide sits at x = -40 with its
    // anchor at 0, so it starts 10 inside the edge.
    const double side = options_.labelAlign == Align::Center ? 0 : options_.labelAlign == Align::Left ? -1 : 1;
    label_ = &add<Text>({.at = {side * (options_.size.width / 2 - leftLabelIndent), 0},
                         .anchor = {(side + 1) / 2, 0.5},
                         .align = options_.labelAlign});
    setLabel(options_.label);
    setImages(options_.image, options_.overImage);

    touch.listen(lifetime(), [this](const Touch& step) { return follow(step); });
    if (options_.onRelease)
        released.listen(lifetime(), std::move(options_.onRelease));
}

void Button::setLabel(std::string label)
{
    // A centred label gives up 4 on both sides, an aligned one 10 + 4, which leaves 86 of 100. The
    // font is set anew first, so a short label does not inherit the reduced size of a longer one.
    const double margins = labelMargin + (options_.labelAlign == Align::Center ? labelMargin : leftLabelIndent);
    label_->setFont(options_.font);
    label_->setText(std::move(label));
    label_->shrinkToFit({options_.size.width - margins, 0});
}

void Button::setLabelColor(StateColors color)
{
    options_.labelColor = color;
    showState(held_);
}

void Button::setImages(std::string image, std::string overImage)
{
    options_.image = std::move(image);
    options_.overImage = std::move(overImage);
    // The picture is made once, at the first path that is not empty, and lands in front of the
    // label, which then has to be raised again. A later empty path only hides it.
    if (!image_ && !options_.image.empty()) {
        image_ = &addImage(options_.image, options_.size);
        image_->setFixedBorder(options_.fixedBorder);
        label_->toFront();
    }
    showState(held_);
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Disabling during a press drops the hold, so the rest of that touch emits nothing; enabling
    // again does not bring it back.
    held_ = held_ && enabled;
    showState(held_);
}

bool Button::follow(const Touch& step)
{
    if (step.began())
        held_ = enabled_;
    if (!held_)
        return true;

    // Kept apart from the held flag, which the last step clears: the button then looks normal, yet
    // the release still knows where the finger was.
    const bool over = face_->bounds().grown(tapSlop).contains(toLocal(step.position));
    held_ = !step.finished();
    showState(held_ && over);

    touched.emit(step);
    if (step.began())
        pressed.emit();
    else if (step.ended() && over && isShown())
        released.emit();
    // Since `isShown` is asked after `touched` was emitted, a listener that hides or removes the
    // button there prevents `released`.
    return true;
}

void Button::showState(bool over)
{
    const auto pick = [over](const StateColors& colors) { return over ? colors.over : colors.normal; };
    face_->setFill(pick(options_.fill));
    face_->setStroke(pick(options_.stroke), options_.strokeWidth);
    label_->setColor(pick(options_.labelColor));
    if (!image_)
        return;

    // An over image equal to the normal one counts as none, so the press is shown by the darker
    // tint instead.
    const bool hasOverImage = !options_.overImage.empty() && options_.overImage != options_.image;
    image_->setVisible(!options_.image.empty());
    if (image_->isVisible())
        image_->setPath(over && hasOverImage ? options_.overImage : options_.image);
    image_->setTint(over && !hasOverImage ? pressedTint : palette::white);
}

}  // namespace engine
