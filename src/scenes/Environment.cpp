/*
 * Asks the server for its environment and copies the parts of an answer into the global object and
 * its cookies. An absent field is not treated alike everywhere: some settings keep their earlier
 * value, others are overwritten or fall back to a default. Check which group a field belongs to
 * before moving it.
 */
#include "scenes/Environment.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"

#include <algorithm>

namespace scenes {

void requestEnvironment(base::Callback<> onEnded)
{
    global().network->httpRequest({Constants::GROUP.COMMON, Constants::TYPE.GET_ENVIRONMENT}, std::move(onEnded));
}

void storeGameEnvironment(const protocol::Environment& environment)
{
    auto& stored = global().cookies.gameSettings;
    for (const auto& game : environment.settings.value_or(std::vector<protocol::GameTimes>())) {
        const auto entry = stored.find(game.gameId);
        // Only games already in the table are updated; an unknown one is passed over.
        if (entry == stored.end())
            continue;
        entry->second.time = game.time;
        entry->second.maxSetNumber = game.maxSetNumber;
        std::ranges::sort(entry->second.time);
    }
    if (environment.checkUserMoneyToShowVungLeReward)
        global().checkUserMoneyToShowVungLeReward = environment.checkUserMoneyToShowVungLeReward;
}

void storeServiceEnvironment(const protocol::Environment& environment)
{
    auto& app = global();
    app.rubyRates = environment.rubyRates;
    // Without bank rates, the card rates but the first are used: card {a, b, c} gives bank {b, c}.
    // An empty list must start at 0, as begin() + 1 would pass its end.
    if (auto& rates = app.rubyRates; rates && !rates->bank)
        rates->bank.emplace(rates->card.begin() + (rates->card.empty() ? 0 : 1), rates->card.end());
    app.smsConfig = environment.smsConfig;
    app.maximumInvitationPerDay = environment.maximumInvitationPerDay;
    app.isExcludeOldInvitation = environment.isExcludeOldInvitation;
    if (environment.vungleReward)
        app.vungleReward = environment.vungleReward;
    if (environment.vipAccount)
        app.user.vipAccount = environment.vipAccount;

    // These switches do not keep earlier values: an answer that omits one resets it to the default
    // given here.
    app.cookies.isActiveAdmob = environment.isActiveAdmob.value_or(true);
    app.cookies.isActiveSwitchRole = environment.isActiveSwitchRole.value_or(false);
    app.cookies.isBettingViewer = environment.isBettingViewer.value_or(false);
}

}  // namespace scenes
