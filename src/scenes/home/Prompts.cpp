/*
 * Checks the stored user data and cookies to see whether a question is due, shows it as an alert
 * and acts on the button pressed. The two password prompts share `onFirstButton`, which binds the
 * caller's action to the caller's lifetime. The rating prompt uses the global lifetime instead,
 * since its answers touch nothing that belongs to a screen.
 */
#include "scenes/home/Prompts.h"

#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Dates.h"
#include "core/util/Device.h"
#include "core/util/Text.h"
#include "core/util/Validation.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"

#include <utility>

namespace scenes::prompts {
namespace {

using namespace Constants;

constexpr auto demandDelay = 1s;

// Buttons count from one, in the order in which `askForRating` lists their labels, so the two must
// change together.
enum RatingAnswer { Later = 1, NoThanks, Rate };

/// The agreeing button of the password prompts comes first.
constexpr int agreeButton = 1;

base::Callback<int> onFirstButton(const base::Lifetime& lifetime, std::function<void()> action)
{
    return {lifetime, [action = std::move(action)](int button) {
                if (button == agreeButton)
                    action();
            }};
}

std::optional<std::string> objectionTo(const std::string& password, const std::string& username)
{
    // Comes before the strength check, so even a strong password is objected to when it equals the
    // name.
    if (password == username)
        return MUI.SUGGEST_USER_CHANGE_PASSWORD_LABEL;
    if (Util::checkPassword(password) < WEAK_PASSWORD)
        return MUI.SUGGEST_USER_HAVE_WEAK_PASS_CHANGE_STRONG_PASSWORD_LABEL;
    return std::nullopt;
}

}  // namespace

void askForRating()
{
    auto& rateApp = global().cookies.rateApp;
    const auto now = Util::getCurrentTimeStamp();
    if (rateApp.noThanks || (rateApp.accessTime && now - *rateApp.accessTime <= SECS_OF_WEEKS))
        return;
    // The first visit only stores the time, so the question comes a full period later at the
    // earliest. Storing it again whenever the question is due restarts the period whatever the
    // answer, which is why `Later` has no branch below.
    const bool isFirstVisit = !std::exchange(rateApp.accessTime, now);
    if (isFirstVisit)
        return;

    const auto onAnswer = [](int button) {
        if (button == NoThanks)
            global().cookies.rateApp.noThanks = true;
        else if (button == Rate)
            Util::openRating();
    };
    global().alert->show(MUI.RATE_MESSAGE_LABEL, {{MUI.REMIND_ME_LATER, MUI.NO_THANKS_LABEL, MUI.RATE_IT_LABEL}, Rate},
                         {global().lifetime(), onAnswer});
}

void demandNewPassword(const base::Lifetime& lifetime, std::function<void()> onAgreed)
{
    // A missing flag counts as no demand, and users with a Facebook id are not asked.
    if (!global().user.isRequiredChangePassword.value_or(false) || global().user.fbUserID)
        return;
    engine::after(demandDelay, lifetime, [onAnswer = onFirstButton(lifetime, std::move(onAgreed))] {
        global().alert->show(MUI.SYSTEM_FORCING_CHANGE_PASSWORD,
                             {{MUI.OK_BUTTON_LABEL, MUI.NOT_NOW_BUTTON_LABEL}, agreeButton}, onAnswer);
    });
}

void suggestStrongerPassword(const base::Lifetime& lifetime, std::function<void()> onAgreed)
{
    const auto& user = global().user;
    // The exchange comes first and clears the flag, so the suggestion is used up even if no
    // password is stored or there turns out to be no objection.
    if (!std::exchange(global().suggestUserChangePass, false) || !user.password || user.username.empty())
        return;
    if (const auto objection = objectionTo(Util::trim(*user.password), Util::trim(user.username))) {
        engine::runtime().alerts().show({.title = MUI.WARNING_LABEL,
                                         .message = *objection,
                                         .buttons = {{MUI.OK_BUTTON_LABEL, MUI.CANCEL_BUTTON_LABEL}, agreeButton}},
                                        onFirstButton(lifetime, std::move(onAgreed)));
    }
}

}  // namespace scenes::prompts
