#include "views/sign_in/CredentialsPanel.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/FacebookButton.h"
#include "views/TextField.h"

namespace views {
namespace {

constexpr double panelY = 70;
constexpr Size gameNameSize{92, 36};

constexpr double facebookY = 60;
constexpr double reasonDrop = 11;
constexpr Color reasonColor{141, 141, 141};

constexpr Color boxColor{0.94, 0.94, 0.94};
constexpr Color dividerColor{0.8, 0.8, 0.8};
constexpr Size iconSize{24, 24};
constexpr double iconInset = 21;
constexpr double fieldWidth = 198;

constexpr double linkPadding = 10;

/// Why the server recommends Facebook; empty when it has not said.
std::string facebookReason()
{
    const auto& config = global().uiConfig;
    if (config.empty() || !config.front().loginUsingFacebookReason)
        return {};
    const auto& reason = *config.front().loginUsingFacebookReason;
    const auto language = core::currentLanguage();
    const auto& text = language == core::Language::Vietnamese             ? reason.vn
                       : language == core::Language::Chinese && reason.cn ? *reason.cn
                                                                          : reason.en;
    return "--" + text + "--";
}

std::function<void()> afterHidingKeyboard(std::function<void()> action)
{
    return [action = std::move(action)] {
        hideKeyboard();
        action();
    };
}

}  // namespace

CredentialsPanel::CredentialsPanel() : Group({WIDTH / 2, panelY})
{
    addImage(Util::getLocalizedImagePath("icon_velmar.png"), gameNameSize);
    addFacebookButton();
    addBox();
}

void CredentialsPanel::addFacebookButton()
{
    add<FacebookButton>(Point{0, facebookY}, MUI.FACEBOOK_LOGIN_LABEL,
                        afterHidingKeyboard([this] { facebookChosen.emit(); }));
    add<Label>({.text = facebookReason(),
                .at = {0, facebookY + FacebookButton::standardSize.height / 2 + reasonDrop},
                .width = rowSize.width,
                .textFontSize = 10,
                .textColor = reasonColor});
}

void CredentialsPanel::addBox()
{
    const Point middle = box.center();
    addRect(box.size(), middle, boxColor).setCornerRadius(cornerRadius);
    addRect({box.width, 1}, middle, dividerColor);
    nameField_ = &addRow(middle.y - rowSize.height / 2, "icon_username.png", MUI.USERNAME_LABEL, false);
    passwordField_ = &addRow(middle.y + rowSize.height / 2, "icon_key.png", MUI.PASSWORD_LABEL, true);

    nameField_->userInput.listen(lifetime(), [this](EditPhase phase) {
        if (phase == EditPhase::Submitted)
            passwordField_->focus();
    });
}

TextField& CredentialsPanel::addRow(double y, std::string_view icon, std::string placeholder, bool isSecure)
{
    addImage(getImagePath(icon), iconSize, {box.x + iconInset, y});
    return add<TextField>(
        {.placeholder = std::move(placeholder), .at = {0, y}, .width = fieldWidth, .isSecure = isSecure});
}

void CredentialsPanel::addSubmitButton(std::string text, Color color, std::function<void()> action)
{
    add<Button>({.at = {0, submitY},
                 .size = rowSize,
                 .shape = {.fill = {color, color.withAlpha(0.7)}, .cornerRadius = cornerRadius},
                 .text = std::move(text),
                 .fontSize = 14,
                 .onRelease = afterHidingKeyboard(std::move(action))});
}

void CredentialsPanel::addLink(std::string text, Align side, std::function<void()> action)
{
    const double width = engine::textWidth(text, {.size = FONT_SIZE});
    const double offCenter = (rowSize.width - width) / 2;
    add<Button>({.at = {side == Align::Left ? -offCenter : offCenter, linkY},
                 .size = {width + 2 * linkPadding, STANDARD_SIZE},
                 .text = std::move(text),
                 .textColor = StateColors{COLOR::ORANGE, COLOR::ORANGE.withAlpha(0.5)},
                 .onRelease = afterHidingKeyboard(std::move(action))});
}

Credentials CredentialsPanel::typed() const
{
    return {nameField_->text(), passwordField_->text()};
}

}  // namespace views
