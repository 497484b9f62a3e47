#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/Features.h"
#include "scenes/Navigation.h"
#include "scenes/Params.h"
#include "views/tournament/TournamentResultDialog.h"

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

void standings(Studio& studio)
{
    std::vector<protocol::Standing> rows;
    const char* names[] = {"KyVuong", "PhaoDau", "lananh", "Meilin", "SongMa", "RiverGuard", "ThuyTien", "Weihao"};
    const char* colours[] = {"white", "black"};
    for (int place = 0; place < 8; ++place) {
        auto avatar = std::to_string(3 + 2 * place);
        avatar.insert(0, 3 - avatar.size(), '0');
        protocol::Standing row{.username = names[place],
                               .user = {.avatar = avatar, .chineseChessLevel = 12 - place},
                               .score = 4.5 - place * 0.5,
                               .buchholz = 14.5 - place,
                               .accummulatePoints = 12.5 - place * 1.5,
                               .totalWhiteColor = 2 + place % 2,
                               .totalWhiteWin = 2 - place / 4};
        for (int round = 0; round < 5; ++round)
            row.colors.emplace_back(colours[(place + round) % 2]);
        rows.push_back(std::move(row));
    }
    studio.blankScreen().add<views::tournament::TournamentResultDialog>(rows, 5, 5);
    studio.wait(1s);
    studio.shoot("points");
    studio.swipe({180, 200}, {140, 200});
    studio.wait(1s);
    studio.shoot("colours");
}

void detail(Studio& studio)
{
    studio.signIn();
    global().cookies.selectedTournament = local_server::findTournament(studio.server(), "spring-cup");
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    studio.wait(2s);
    studio.shoot("waiting");
}

const Entries entries{
    {"tournament-standings", standings}, {"tournament-lobby", lobby},           {"tournament-level-up", levelUp},
    {"tournament-prize", prize},         {"tournament-registered", registered}, {"tournament-detail", detail},
};

}  // namespace
}  // namespace gallery
