#include "views/FacebookButton.h"

namespace views {
namespace {

constexpr auto roomForMark = "        ";

}  // namespace

FacebookButton::FacebookButton(Point at, const std::string& text, std::function<void()> onRelease)
    : Button({.at = at,
              .size = standardSize,
              .images = withHighlight("btn_facebook"),
              .text = roomForMark + text,
              .onRelease = std::move(onRelease)})
{
}

}  // namespace views
