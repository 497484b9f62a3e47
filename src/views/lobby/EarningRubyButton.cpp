#include "views/lobby/EarningRubyButton.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr double textSize = 16;
constexpr Color textColor{0.8, 0.8, 0.8};
constexpr Size iconSize{30, 30};
constexpr double iconDistance = 22;

}  // namespace

EarningRubyButton::EarningRubyButton(Rect area) : Group(area.center())
{
    auto& row = addRect(area.size(), {}, palette::lacquer);
    row.setGradient(palette::lacquerLight, palette::lacquer);
    row.setStroke(palette::hairline);
    touch.listen(lifetime(), [](const Touch&) { return true; });
    content_ = &addGroup();
    changeLanguage();
}

void EarningRubyButton::changeLanguage()
{
    content_->clear();
    const auto& label =
        content_->add<Label>({.text = MUI.EARN_FREE_RUBY_LABEL, .textFontSize = textSize, .textColor = textColor});
    for (const double x : {label.left() - iconDistance, label.right() + iconDistance})
        content_->addImage(getImagePath("icon_rubies.png"), iconSize, {x, 0});
}

}  // namespace views
