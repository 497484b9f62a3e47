#include "views/sign_in/RegisterPanel.h"

#include "core/util/Text.h"
#include "core/util/Validation.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/StrengthBar.h"

namespace views {
namespace {

constexpr Color orange = Color::hex(0xBF5700);  // Deep enough for a white label.
constexpr double rulesDrop = 24;
constexpr double ruleGap = 4;

}  // namespace

RegisterPanel::RegisterPanel()
{
    addStrengthBar();
    addSubmitButton(MUI.ENTER_GAME_BUTTON_LABEL, orange, [this] { submit(); });
    addLink("<<  " + MUI.BACK_TO_LOGIN, Align::Left, [this] { popupEvent.emit({.type = Event::Type::BackToLogin}); });
    addPasswordRules();
}

void RegisterPanel::addStrengthBar()
{
    auto& insideBox = addGroup();
    insideBox.setRoundedClip(box, cornerRadius);
    auto& bar = insideBox.add<StrengthBar>(Point{box.x, box.bottom() - StrengthBar::thickness / 2}, box.width);
    passwordField().userInput.listen(lifetime(), [this, &bar](EditPhase) { bar.rate(passwordField().text()); });
}

void RegisterPanel::addPasswordRules()
{
    const std::pair<std::string, double> rules[] = {
        {MUI.TUTORIAL_CREATE_PASSWORD_LABEL, 13},
        {". " + MUI.CONDITION_ONE_CREATE_PASSWORD, 13},
        {". " + MUI.CONDITION_TWO_CREATE_PASSWORD, 12},
        {MUI.CONDITION_THREE_CREATE_PASSWORD, 13},
    };
    Point at{box.x, linkY + rulesDrop};
    for (const auto& [text, fontSize] : rules) {
        const auto& rule = add<Text>(
            {.text = text, .at = at, .font = {.size = fontSize}, .anchor = anchor::TopLeft, .box = {box.width, 0}});
        at.y += rule.height() + ruleGap;
    }
}

void RegisterPanel::submit() const
{
    const Credentials credentials = typed();
    const std::string name = Util::trim(credentials.username);
    const std::string password = Util::trim(credentials.password);
    if (!Util::checkUsername_And_Pass_Null(name, password) && !Util::checkUsername_And_Pass_Duplicate(name, password))
        popupEvent.emit({Event::Type::Register, credentials});
}

}  // namespace views
