#include "views/Label.h"

#include "base/Utf8.h"

#include <cmath>

namespace views {
namespace {

constexpr std::string_view ellipsis = "...";
constexpr double widthStep = 4;

/// Room for the ellipsis is always kept, so a text that would only just fit is cut too.
std::string cutToFit(const std::string& text, Font font, double width)
{
    if (width <= font.size)
        return text;
    const double budget = width - engine::textWidth(ellipsis, font);
    if (engine::textWidth(text, font) <= budget)
        return text;

    std::size_t kept = 0;
    for (const auto character : base::utf8::characters(text)) {
        if (engine::textWidth(std::string_view(text).substr(0, kept + character.size()), font) > budget)
            break;
        kept += character.size();
    }
    return text.substr(0, kept).append(ellipsis);
}

}  // namespace

Label::Label(Options options)
    : Group(options.at), font_{.size = options.textFontSize, .bold = options.bold},
      width_(std::ceil(options.width / widthStep) * widthStep), shrinkTo_(options.shrinkTo),
      keepsWhatFits_(options.keepsWhatFits), shown_(add<Text>({.font = font_, .color = options.textColor}))
{
    setAlign(options.textAlign);
    setText(std::move(options.text));
}

void Label::setText(std::string text)
{
    text_ = std::move(text);
    const bool fits = keepsWhatFits_ && engine::textWidth(text_, font_) <= width_;
    shown_.setText(fits ? text_ : cutToFit(text_, font_, width_));
    if (shrinkTo_ > 0) {
        shown_.setFont(font_);
        shown_.shrinkToFit({shrinkTo_, 0});
    }
}

void Label::setAlign(Align align)
{
    shown_.setAnchor(align == Align::Left    ? anchor::CenterLeft
                     : align == Align::Right ? anchor::CenterRight
                                             : anchor::Center);
}

}  // namespace views
