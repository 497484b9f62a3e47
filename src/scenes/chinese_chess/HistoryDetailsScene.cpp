/*
 * Builds the replay screen in two stages. `createScene` lays out the panes, the board and hidden
 * controls, with a spinner and a plain strip for the time of loading, and `enterScene` sends the
 * requests. `serverCallback` hands the steps to the loader, and `showGame` then puts the players,
 * the move list and the playback in place. Until that moment `replay_->game` and
 * `replay_->playback` are empty, so handlers test them before use.
 */
#include "scenes/chinese_chess/HistoryDetailsScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "protocol/Sharing.h"
#include "scenes/chinese_chess/history/Replay.h"
#include "scenes/chinese_chess/history/Returns.h"
#include "scenes/three_view/Panes.h"
#include "views/Controls.h"
#include "views/chinese_chess/replay/MoveList.h"
#include "views/chinese_chess/replay/ReplayBoard.h"
#include "views/dialogs/LoadingDialog.h"

namespace scenes::chess {

using namespace views::chess;
using Control = ReplayControls::Control;

namespace {

constexpr double exitSide = 30;
constexpr Size sliderMark{3, 32};

// Halfway between the lower edge of the board and the top of the action bar: with edges at 400 and
// 480 the controls would be centred at 440.
double controlsMiddle()
{
    return (Constants::BOARD_IMG_Y + Constants::BOARD_IMG_HEIGHT + HEIGHT - ACTION_BAR_HEIGHT) / 2;
}

}  // namespace

HistoryDetailsScene::HistoryDetailsScene() = default;

// Defined where `Replay` is complete, as the `unique_ptr` member requires; the header only
// declares it.
HistoryDetailsScene::~HistoryDetailsScene() = default;

void HistoryDetailsScene::createScene()
{
    BaseScene::createScene();
    // Kept in a member because `enterScene` needs the id again for its own request.
    if (const auto& item = global().cookies.historyItemDetail)
        gameId_ = item->gameId;
    replay_ = std::make_unique<Replay>(
        group(), gameId_, [this](ReplayGame game) { showGame(std::move(game)); }, [this] { gotoHistoryInfo(); });

    panes_ = &group().add<Panes>();
    panes_->swiped.listen(lifetime(), [this](Position position) {
        // Only the left pane and the centre can be reached: a swipe towards any other position
        // ends at the centre.
        panes_->slideTo(position == POSITION_LEFT ? POSITION_LEFT : POSITION_CENTER);
    });
    captured_ = &panes_->left.add<CapturedPane>();
    auto& main = panes_->main;
    board_ = &main.add<ReplayBoard>();
    main.addImage(getImagePath("icon_slider.png"), sliderMark, {sliderMark.width / 2, HEIGHT / 2});
    controls_ = &main.add<ReplayControls>(controlsMiddle());
    // There is nothing to control before the game is loaded; `showGame` reveals them.
    controls_->setVisible(false);
    controls_->pressed.listen(lifetime(), [this](Control control) { press(control); });

    // Stands in for the players' strip, so that the user can leave while the game loads.
    // `showGame` removes it.
    auto& strip = main.addGroup();
    strip.addRect({WIDTH, ACTION_BAR_HEIGHT}, {WIDTH / 2, HEIGHT - ACTION_BAR_HEIGHT / 2}, palette::panel);
    strip.add<Button>({.at = {WIDTH - exitSide / 2, HEIGHT - ACTION_BAR_HEIGHT / 2},
                       .size = {exitSide, exitSide},
                       .images = {getImagePath("btn_leave_hl.png"), getImagePath("btn_leave.png")},
                       .onRelease = [this] { gotoHistoryInfo(); }});
    loadingStrip_ = strip;
    spinner_ = group().add<LoadingDialog>();
}

void HistoryDetailsScene::enterScene()
{
    listenToServer();
    listenToNotices();
    replay_->loading.ask();
    // Of this answer only the number of views is used, so the replay never waits for it.
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME, protocol::chess::OldGameRequest{gameId_, true}});
}

void HistoryDetailsScene::exitScene()
{
    // The user may leave before the game has loaded, when there is no playback to stop.
    if (replay_->playback)
        replay_->playback->stop();
    replay_->result.cancel();
    spinner_.remove();
}

void HistoryDetailsScene::systemCallback(const core::Notice& notice)
{
    // Notices that do not end the session are ignored.
    if (endsSession(notice))
        BaseScene::systemCallback(notice);
}

void HistoryDetailsScene::serverCallback(const ServerMessage& message)
{
    // Sharing answers come in the common group, so they are handled before the filter below, which
    // also drops a failed one. A picture is posted only when there is a game to go with it.
    if (message.group == GROUP.COMMON && message.type == TYPE.SHARE_OLD_GAME && message.succeeded()) {
        if (replay_->game)
            replay_->sharing.post(*replay_->game, message.dataAs<protocol::SharedPicture>().imagePath);
        return;
    }
    if (message.group != GROUP.CHINESE_CHESS)
        return;
    if (message.type == TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME)
        return showNumberOfViews(message);
    if (message.type == TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME)
        replay_->loading.take(message);
}

void HistoryDetailsScene::showGame(ReplayGame game)
{
    // Everything below takes the stored game and not the parameter, which has been moved from and
    // ends with this call.
    const auto& shown = replay_->game.emplace(std::move(game));
    spinner_.remove();
    loadingStrip_.remove();
    auto& main = panes_->main;
    auto& players = main.add<ReplayPlayers>(shown, [this] { exitReplay(); });
    controls_->setVisible(true);
    // A count of 2 turns the step controls off, a count of 3 turns them on.
    controls_->showSteps(shown.count() > 2);
    auto& moves = main.add<MoveList>(shown, ACTION_BAR_HEIGHT, Constants::BOARD_IMG_Y);
    // Comes last because it takes the players and the move list made above. From here on `press`
    // lets the controls through.
    replay_->playback.emplace(shown, Playback::Views{main, *board_, *captured_, moves, *controls_, players},
                              replay_->result);
}

void HistoryDetailsScene::showNumberOfViews(const ServerMessage& message)
{
    // A missing or zero count leaves the controls as they are.
    if (const auto views = message.dataAs<protocol::chess::GameInfo>().numberOfViews; views && *views > 0)
        controls_->setViews(*views);
}

void HistoryDetailsScene::press(Control control)
{
    // The game is stored before the playback is made, so this test also covers the use of `game`
    // below.
    if (!replay_->playback)
        return;
    if (control == Control::Share)
        return replay_->sharing.ask(*replay_->game);  // A share does not wait for the piece.
    replay_->playback->press(control);
}

void HistoryDetailsScene::onBackEvent()
{
    // Each press undoes one thing: the sharing spinner, then the loading spinner, then the screen.
    // Removing the loading spinner does not stop the loading, and `showGame` still runs when the
    // steps arrive.
    if (replay_->sharing.putAwaySpinner())
        return;
    if (spinner_)
        return spinner_.remove();
    gotoHistoryInfo();
}

void HistoryDetailsScene::gotoHistoryInfo()
{
    // The list opens again for the player whose name the previous scene was given, or else for the
    // user himself.
    const auto username = previousScence().initialParams.username.value_or(global().user.username);
    gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO, {.effect = Effect::CrossFade}, {.username = username});
}

void HistoryDetailsScene::exitReplay()
{
    // Unlike the strip shown while loading, this exit tries the stored scene first and falls back
    // on the list.
    if (!returnToStoredScene())
        gotoHistoryInfo();
}

}  // namespace scenes::chess
