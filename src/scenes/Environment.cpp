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
        if (entry == stored.end())
            continue;
        entry->second.time = game.time;
        entry->second.maxSetNumber = game.maxSetNumber;
        std::ranges::sort(entry->second.time);
    }
    if (environment.checkUserMoneyToShowVungLeReward)
        global().checkUserMoneyToShowVungLeReward = environment.checkUserMoneyToShowVungLeReward;
}

}  // namespace scenes
