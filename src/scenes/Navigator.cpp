/*
 * Connects application-wide events to the inherited navigation methods. The constructor registers
 * the listeners, after which the object needs no further calls and only has to stay alive.
 * Achievements take one more step, which picks the overlay by type and supplies the action that
 * shares it.
 */
#include "scenes/Navigator.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "views/ChessRoom.h"

namespace scenes {

using namespace Constants;

Navigator::Navigator()
{
    auto& events = global().events;
    // The listeners capture `this`, so they are tied to lifetime_, a member of the same object.
    events.GET_USER_PROFILE.listen(lifetime_, [this](const core::ProfileTarget& user) { gotoProfile(user); });
    events.OPEN_CHAT_CHANNEL.listen(lifetime_, [this](const protocol::Conversation& chat) { gotoChatChannel(chat); });
    events.GO_TO_FOOTBALL_BETTING.listen(lifetime_, [this] {
        if (!views::isInGameRoom())
            gotoFootballBetting();
    });
    events.GO_TO_TOURNAMENT.listen(lifetime_, [this](const protocol::TournamentRef& tournament) {
        // The tournament screen is opened without parameters and finds its tournament in this
        // cookie, so the cookie must be set before the transition.
        global().cookies.selectedTournament = tournament;
        goToTournament();
    });
    events.SHOW_ACHIEVEMENT.listen(lifetime_, [this](const protocol::Achievement& won) { showAchievement(won); });
}

void Navigator::showAchievement(const protocol::Achievement& achievement)
{
    // Captures a copy, because the action runs after the overlay has hidden itself, when the
    // event's reference may no longer be valid.
    const auto share = [achievement] {
        global().network->tcpSend({GROUP.COMMON, TYPE.GENERATE_ACHIEVEMENT_SHARING, achievement});
    };
    // An achievement of another type opens nothing. closeCallback is left empty in both cases.
    if (achievement.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL)
        showAchievementLevelUp({achievement, share});
    else if (achievement.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE)
        showAchievementTournamentPrize({achievement, share});
}

}  // namespace scenes
