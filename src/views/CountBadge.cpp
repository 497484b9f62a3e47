#include "views/CountBadge.h"

#include "core/util/Assets.h"

#include <algorithm>

namespace views {
namespace {

constexpr double side = 12;
constexpr double padding = 2;

}  // namespace

CountBadge::CountBadge(const Options& options)
    : Group(options.at), dot_(addImage(Util::getImagePath(options.picture), {side, side})),
      number_(add<Text>({.font = {.size = FONT_SIZE}}))
{
    dot_.setTint(options.tint);
    dot_.setFixedBorder(side / 2 - 0.5);
    setVisible(false);
}

void CountBadge::setCount(int count)
{
    setVisible(count > 0);
    number_.setText(std::to_string(count));
    dot_.setSize({std::max(side, number_.width() + 2 * padding), side});
}

}  // namespace views
