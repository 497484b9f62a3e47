/*
 * Shows tournaments from the lobby to the podium, along with the overlays for achievements and
 * registration. Most entries sign in and open a scene on data the local server has; the choice of
 * tournament travels through the global cookies, not through the scene's parameters. The standings
 * dialog and the running tournament use rows made up here, so that places, scores and times are
 * fixed. For the running one the page is opened first and the sample is then pushed over what it
 * has loaded.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/Features.h"
#include "protocol/TournamentStates.h"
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

// Takes the achievement by value, since the user's name is filled in here: it is known once the
// sign-in is done, after the caller has built the rest. An empty achievement, as registered()
// passes, thus still carries a name.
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
    // The tournament is looked up while the arguments are built, so before the sign-in; that works
    // because the search goes to the server and not to the client.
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
    // Eight is the length of the names array, and the two must change together. Scores fall with
    // the place, from 4.5 down to 1, and levels from 12 to 5, so the rows are already in order.
    for (int place = 0; place < 8; ++place) {
        auto avatar = std::to_string(3 + 2 * place);
        // Pads the number to three digits: place 0 gives "003", place 7 gives "017". The number
        // must not exceed three digits, or the unsigned count of zeros would wrap around.
        avatar.insert(0, 3 - avatar.size(), '0');
        protocol::Standing row{.username = names[place],
                               .user = {.avatar = avatar, .chineseChessLevel = 12 - place},
                               .score = 4.5 - place * 0.5,
                               .buchholz = 14.5 - place,
                               .accummulatePoints = 12.5 - place * 1.5,
                               .totalWhiteColor = 2 + place % 2,
                               .totalWhiteWin = 2 - place / 4};
        // Colours alternate by round and by place: place 0 begins with white, place 1 with black.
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
    // The details scene gets empty parameters and finds its tournament in the cookies, so this has
    // to come before the change of scene.
    global().cookies.selectedTournament = local_server::findTournament(studio.server(), "spring-cup");
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    studio.wait(2s);
    studio.shoot("waiting");
    studio.tapText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
    studio.wait(500ms);
    studio.shoot("register-question");
}

// Index 0 is the user. The other functions refer to players by their index here, and pairing()
// relies on the user being first.
const char* const players[] = {"lananh", "KyVuong", "PhaoDau", "Meilin", "SongMa", "RiverGuard", "ThuyTien"};

std::string avatarOf(std::size_t player)
{
    // The same padding as in standings(): player 0 gets "003", player 6 gets "015".
    auto avatar = std::to_string(3 + 2 * player);
    return avatar.insert(0, 3 - avatar.size(), '0');
}

protocol::MatchPlayer playerAt(std::size_t player)
{
    return {players[player], avatarOf(player)};
}

/// A pairing of round `round`; a second player of 0 is none, a bye.
protocol::TournamentMatch pairing(int round, std::size_t first, std::size_t second,
                                  protocol::TournamentMatchStatus status)
{
    // The id joins the round and the first player's name, "2KyVuong" for instance, so it is unique
    // while a player comes first in one pairing per round. The cast to double keeps the half
    // point: round 2 gives 0.5, where whole numbers would give 0.
    protocol::TournamentMatch match{.id = protocol::Id(base::Json(std::to_string(round) + players[first])),
                                    .roundIndex = round,
                                    .firstPlayerUsername = players[first],
                                    .firstPlayer = playerAt(first),
                                    .firstPlayerScore = static_cast<double>(round - 1) / 2 + first % 2,
                                    .status = static_cast<int>(status),
                                    .isFirstPlayerOnline = true};
    // As 0 stands for nobody, the user cannot be named as second player through this function;
    // sampleDetail() fills her in by hand.
    if (second > 0) {
        match.secondPlayerUsername = players[second];
        match.secondPlayer = playerAt(second);
        match.secondPlayerScore = static_cast<double>(round - 1) / 2;
        // Multiples of three are offline: player 3 is away, player 5 is there.
        match.isSecondPlayerOnline = second % 3 != 0;
    }
    return match;
}

std::vector<protocol::Standing> standingsOf(int rounds)
{
    std::vector<protocol::Standing> rows;
    // Names are shifted by one, so player 1 leads and the user, index 0, comes last. After one
    // round the scores are 1, 0.5 and then 0; without the lower bound the fourth place would have
    // -0.5.
    for (std::size_t place = 0; place < std::size(players); ++place)
        rows.push_back({.username = players[(place + 1) % std::size(players)],
                        .user = {.avatar = avatarOf((place + 1) % std::size(players))},
                        .score = std::max(rounds - static_cast<double>(place) * 0.5, 0.0)});
    return rows;
}

/// A tournament in its second round, whose games the user may enter for two more minutes.
protocol::TournamentDetail sampleDetail(Studio& studio)
{
    using enum protocol::TournamentMatchStatus;
    // Id and name are borrowed from a tournament the local server has, so the page can be opened
    // by that id before the sample is pushed. The server must know it, as the result is used at
    // once.
    const auto ref = local_server::findTournament(studio.server(), "river-open");
    protocol::TournamentDetail detail{.id = ref->id,
                                      .names = {.name = ref->name},
                                      .status = static_cast<int>(protocol::TournamentStatus::INPROGRESS),
                                      .gameType = 1,
                                      .beginningTime = "2026-03-01T08:30:00.000Z",
                                      .totalRound = 5,
                                      .currentRoundIndex = 2,
                                      .minRegister = 4,
                                      .maxRegister = 8,
                                      .roundTime = 1800,
                                      .roundWaitingTime = 300};
    // Levels go from 20 down to 8. The cast keeps the sum in signed numbers, as the index is
    // unsigned. Seven entrants lie between the least of 4 and the most of 8.
    for (std::size_t player = 0; player < std::size(players); ++player)
        detail.registers.push_back({players[player], avatarOf(player), 20 - static_cast<int>(player) * 2});
    detail.registers[3].username = "李雪梅棋手";  // A long name in Chinese, which has the row but for the level.
    detail.awards = {{.quantity = 1, .money = 20'000, .rank = 1}, {.quantity = 1, .money = 10'000, .rank = 2}};
    // The times fit the limits above: the round began at 09:27 and the 300 seconds of waiting end
    // at 09:32, two minutes after the server's 09:30. The 1800 seconds of play end at 09:57.
    detail.listRounds = {{.status = static_cast<int>(protocol::TournamentRoundStatus::FINISHED)},
                         {.status = static_cast<int>(protocol::TournamentRoundStatus::IN_PROGRESS),
                          .beginningTime = "2026-03-01T09:27:00.000Z",
                          .plannedEndTime = "2026-03-01T09:57:00.000Z",
                          .currentTimeFromServer = "2026-03-01T09:30:00.000Z"}};
    detail.latestRanks = standingsOf(1);

    // The matches are all added before they are changed by index below, so the order of these four
    // calls decides which one each change reaches.
    auto& matches = detail.currentMatches.emplace();
    // The 0 leaves the second seat empty for the user, who is put there below; in the last pairing
    // it is a real bye.
    matches.push_back(pairing(2, 1, 0, PLAYING));
    matches.push_back(pairing(2, 2, 3, PLAYING));
    matches.push_back(pairing(2, 4, 5, WAITING_FOR_PLAYER));
    matches.push_back(pairing(2, 6, 0, FINISHED));
    matches[0].secondPlayerUsername = players[0];  // the user plays second, as host
    matches[0].secondPlayer = playerAt(0);
    matches[0].isSecondPlayerOnline = true;
    matches[1].chineseChess = protocol::MatchTable{.totalBets = 4, .totalViewers = 7};
    matches[2].chineseChess = protocol::MatchTable{.totalViewers = 2};
    matches[3].result = static_cast<int>(protocol::TournamentMatchResult::BYE);
    return detail;
}

void openDetail(Studio& studio, const std::string& id)
{
    studio.signIn();
    global().cookies.selectedTournament = local_server::findTournament(studio.server(), id);
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    studio.wait(2s);
}

void running(Studio& studio)
{
    const auto detail = sampleDetail(studio);
    openDetail(studio, detail.id.text());
    // Pushed after openDetail() has waited, so the page's own request has had its answer and the
    // sample replaces it. The ranking is for round 1, the last one finished, as round 2 is still
    // being played.
    studio.push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_DETAIL, detail);
    studio.push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_ROUND_RANKING,
                protocol::RoundRanking{.roundIndex = 1, .ranks = standingsOf(1)});
    studio.wait(1s);
    studio.shoot("round");
    studio.tapText(MUI.TOURNAMMENT_DETAILS_TAB_LABEL_INFO);
    studio.wait(1s);
    studio.shoot("information");
    // A swipe from the left edge brings in the standings, and one from the right edge the
    // participants. The first pane has to be closed in between, or the second swipe would meet it
    // and not the page.
    studio.swipe({2, 240}, {250, 240});
    studio.wait(1s);
    studio.shoot("standings");
    studio.tap({300, 240});  // on what shows of the page, which closes the pane
    studio.wait(1s);
    studio.swipe({318, 240}, {70, 240});
    studio.wait(1s);
    studio.shoot("participants");
}

/// The local server's own tournament, whose entrants' names begin alike.
void riverOpen(Studio& studio)
{
    openDetail(studio, "river-open");
    studio.tapText(MUI.TOURNAMMENT_DETAILS_TAB_LABEL_INFO);
    studio.wait(1s);
    studio.shoot("information");
    // Three quarters down the screen, which leaves room for the drag of 200 upwards to the end of
    // the text.
    const engine::Point middle{WIDTH / 2, HEIGHT * 3 / 4};
    studio.drag(middle, middle - engine::Point{0, 200});
    studio.shoot("information-end");
    studio.tapPicture("icon_rounds.png");
    studio.wait(1s);
    studio.shoot("round");
    studio.swipe({2, 240}, {250, 240});
    studio.wait(1s);
    studio.shoot("standings");
    studio.tap({300, 240});
    studio.wait(1s);
    studio.swipe({318, 240}, {70, 240});
    studio.wait(1s);
    studio.shoot("participants");
}

void finished(Studio& studio)
{
    openDetail(studio, "lantern-masters");
    studio.shoot("podium");
    studio.tapPicture("icon_rounds.png");
    studio.wait(1s);
    studio.shoot("round");
}

const Entries entries{
    {"tournament-standings", standings}, {"tournament-lobby", lobby},           {"tournament-level-up", levelUp},
    {"tournament-prize", prize},         {"tournament-registered", registered}, {"tournament-detail", detail},
    {"tournament-running", running},     {"tournament-finished", finished},     {"tournament-river-open", riverOpen},
};

}  // namespace
}  // namespace gallery
