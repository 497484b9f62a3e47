#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/Features.h"
#include "scenes/Navigation.h"
#include "scenes/Params.h"

namespace gallery {
namespace {

using namespace Constants;

void openLobby(Studio& studio)
{
    studio.signIn();
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_LOBBY, {});
    studio.wait(2s);
}

void lobby(Studio& studio)
{
    openLobby(studio);
    studio.shoot("list");
    studio.tapText(MUI.TOURNAMMENT_LOBBY_TAB_LABEL);
    studio.wait(1s);
    studio.shoot("guide");
}

void showOverlay(Studio& studio, std::string_view overlay, protocol::Achievement achievement)
{
    studio.signIn();
    studio.wait(5s);  // The greeting leaves the message bar.
    achievement.username = global().user.username;
    engine::runtime().scenes().showOverlay(
        overlay, {.effect = engine::Effect::CrossFade, .params = scenes::SharingParams{.sharingData = achievement}});
    studio.wait(1s);
}

void levelUp(Studio& studio)
{
    showOverlay(studio, SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP,
                {.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL, .chineseChessLevel = 7});
}

void prize(Studio& studio)
{
    showOverlay(studio, SCR_OVERLAY_ACHIEVEMENT_TOURNAMENT_PRIZE,
                {.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE,
                 .tournament = local_server::findTournament(studio.server(), "lantern-masters"),
                 .ranking = 2});
}

void registered(Studio& studio)
{
    showOverlay(studio, SCR_OVERLAY_REGISTER_TOURNAMENT, {});
}

const Entries entries{
    {"tournament-lobby", lobby},
    {"tournament-level-up", levelUp},
    {"tournament-prize", prize},
    {"tournament-registered", registered},
};

}  // namespace
}  // namespace gallery
