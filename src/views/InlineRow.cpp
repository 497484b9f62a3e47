#include "views/InlineRow.h"

#include "core/util/Assets.h"

namespace views {

InlineRow& InlineRow::text(std::string text, Color color, double fontSize, double maxWidth)
{
    length_ = add<Label>({.text = std::move(text),
                          .at = {length_, 0},
                          .width = maxWidth,
                          .textFontSize = fontSize,
                          .textColor = color,
                          .textAlign = Align::Left,
                          .keepsWhatFits = true})
                  .right();
    return *this;
}

InlineRow& InlineRow::icon(std::string_view name, double side, double inset)
{
    addImage(Util::getImagePath(name), {side, side}, {length_ - inset, 0}, anchor::CenterLeft);
    return gap(side - 2 * inset);
}

InlineRow& InlineRow::gap(double width)
{
    length_ += width;
    return *this;
}

InlineRow& InlineRow::alignRight()
{
    moveBy({-length_, 0});
    return *this;
}

}  // namespace views
