/*
 * Sounds the error tone and puts the text of a server's refusal on the message bar. The text
 * helpers go from the particular to the general: a refused table is matched against its own error
 * first, then against the stake errors, then gets a general sentence.
 */
#include "scenes/Refusals.h"

#include "base/Lookup.h"
#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Sound.h"

namespace scenes {

using namespace Constants;

void reportRefusal(const std::string& text)
{
    Util::playSound("error.mp3");
    global().messageBarView->show(text);
}

void reportRefusal(const protocol::ServerMessage& answer,
                   const std::function<std::string(const protocol::Failure&)>& textOf)
{
    Util::playSound("error.mp3");
    if (answer.error)
        global().messageBarView->show(textOf(*answer.error));
}

std::optional<std::string> stakeRefusalText(const protocol::Failure& failure)
{
    // Both texts are built on every call, whatever the failure's type, so the amounts need a
    // fallback: a failure that carries no minMoney and no bet formats them as 0.
    return base::lookUp<std::string>(
        failure.type,
        {{ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET, MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL},
         {ERROR.USER_DOESNT_QUALIFY_TO_JOIN,
          base::formatPattern(MUI.USER_DOESNT_QUALIFY_TO_JOIN_LABEL, std::to_string(failure.minMoney.value_or(0)),
                              std::to_string(failure.bet.value_or(0)))}});
}

std::string createRefusalText(const protocol::ServerMessage& answer)
{
    const auto failure = answer.error.value_or(protocol::Failure{});
    if (failure.type == ERROR.CANT_HOST_ONE_MORE_GAME_IN_SAME_TIME)
        return MUI.CANT_HOST_ONE_MORE_GAME_IN_SAME_TIME_LABEL;
    return stakeRefusalText(failure).value_or(MUI.CANNOT_NEW_GAME_LABEL);
}

}  // namespace scenes
