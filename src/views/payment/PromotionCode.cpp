/*
 * Switches between a text button and a framed field that share one position. revealed_ remembers
 * which is due, so setFieldShown() can hide the field for a while without losing that state, and
 * take() returns to the button.
 */
#include "views/payment/PromotionCode.h"

#include "views/Controls.h"
#include "views/TextField.h"

namespace views {
namespace {

constexpr double framePadding = 5;
constexpr double frameRadius = 3;
constexpr Color linkColor = Color::hex(0x1D5FA8);

}  // namespace

PromotionCode::PromotionCode(Point at, double width)
    : button_(add<Button>({.at = at,
                           .size = {width, STANDARD_SIZE},
                           .text = MUI.GOT_PROMOTION_CODE_LABEL,
                           .textColor = StateColors{linkColor, linkColor.withAlpha(0.5)},
                           .onRelease = [this] { reveal(true); }})),
      frame_(addRect({width, STANDARD_SIZE}, at, palette::white)),
      field_(add<TextField>({.placeholder = MUI.PROMOTION_CODE_LABEL, .at = at, .width = width - 2 * framePadding}))
{
    frame_.setCornerRadius(frameRadius);
    reveal(false);
}

std::optional<std::string> PromotionCode::take()
{
    auto code = field_.text();
    field_.setText("");
    reveal(false);
    // A field that reports its placeholder as text counts as empty too.
    if (code.empty() || code == MUI.PROMOTION_CODE_LABEL)
        return std::nullopt;
    return code;
}

void PromotionCode::setFieldShown(bool shown)
{
    frame_.setVisible(shown && revealed_);
    field_.setVisible(shown && revealed_);
}

void PromotionCode::reveal(bool revealed)
{
    revealed_ = revealed;
    button_.setVisible(!revealed);
    // Applies the new state to frame and field: after reveal(false) both hide, despite the true.
    setFieldShown(true);
}

}  // namespace views
