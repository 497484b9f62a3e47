#include "views/lobby/PasswordSwitch.h"

#include "base/Pattern.h"
#include "views/Controls.h"
#include "views/lobby/Dropdowns.h"

#include <random>

namespace views {
namespace {

constexpr Size markSize{28, 28};
constexpr double markInset = 15;
constexpr double digitsSize = 17;
constexpr Color digitsColor = Color::hex(0xFF7A70);

/// From the system's randomness: the app's own source is seeded from things that others can guess.
std::string fourSecretDigits()
{
    std::random_device source;
    return base::formatPattern("%04d", std::uniform_int_distribution(0, 9999)(source));
}

}  // namespace

PasswordSwitch::PasswordSwitch(Point center, Size size) : Group(center), size_(size)
{
    addRect(size, {}, Dropdowns::boxColor).onTap([this] { toggle(); });
    content_ = &addGroup();
    createPassword();
}

void PasswordSwitch::toggle()
{
    password_ = password_ ? std::nullopt : std::optional(fourSecretDigits());
    createPassword();
}

void PasswordSwitch::createPassword()
{
    const Point edge{size_.width / 2 - markInset, 0};
    content_->clear();
    content_->addImage(getImagePath(password_ ? "icon_red_lock.png" : "icon_grey_lock.png"), markSize, edge * -1);
    if (password_) {
        content_->add<Label>({.text = *password_, .textFontSize = digitsSize, .textColor = digitsColor, .bold = true});
        content_->addImage(getImagePath("btn_close.png"), markSize, edge);
    } else {
        content_->add<Label>({.text = MUI.CREATE_PASSWORD_LABEL, .textColor = COLOR::ORANGE});
    }
}

}  // namespace views
