#include "scenes/chinese_chess/HistoryDetailsScene.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Sharing.h"
#include "core/util/Dates.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "platform/Http.h"
#include "protocol/Sharing.h"
#include "scenes/chinese_chess/history/Returns.h"
#include "scenes/three_view/Panes.h"
#include "views/Controls.h"
#include "views/Spinner.h"
#include "views/chinese_chess/replay/MoveList.h"
#include "views/chinese_chess/replay/ReplayBoard.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/dialogs/ResultPopupHistory.h"

namespace scenes::chess {

using namespace views::chess;
using protocol::chess::HistoryStep;
using Control = ReplayControls::Control;

namespace {

constexpr auto stepPeriod = 1200ms;
constexpr auto resultDelay = 1200ms;
constexpr auto tapCheckDelay = 50ms;
constexpr double exitSide = 30;
constexpr Size sliderMark{3, 32};
constexpr double playerRowShift = 37.5;

double controlsMiddle()
{
    return (Constants::BOARD_IMG_Y + Constants::BOARD_IMG_HEIGHT + HEIGHT - ACTION_BAR_HEIGHT) / 2;
}

}  // namespace

void HistoryDetailsScene::createScene()
{
    BaseScene::createScene();
    if (const auto& item = global().cookies.historyItemDetail)
        gameId_ = item->gameId;

    panes_ = &group().add<Panes>();
    panes_->swiped.listen(lifetime(), [this](Position position) {
        panes_->slideTo(position == POSITION_LEFT ? POSITION_LEFT : POSITION_CENTER);
    });
    captured_ = &panes_->left.add<CapturedPane>();
    auto& main = panes_->main;
    board_ = &main.add<ReplayBoard>();
    main.addImage(getImagePath("icon_slider.png"), sliderMark, {sliderMark.width / 2, HEIGHT / 2});
    controls_ = &main.add<ReplayControls>(controlsMiddle());
    controls_->setVisible(false);
    controls_->pressed.listen(lifetime(), [this](Control control) { press(control); });
    // A touch that no control takes closes the list; the list's own rows and button take theirs. The panes behind
    // take the rest of the touch, so only its beginning comes by here.
    main.touch.listen(lifetime(), [this](const engine::Touch& touch) {
        if (touch.began())
            tapCheck_.once(tapCheckDelay, [this] {
                if (moves_)
                    moves_->setOpen(false);
            });
        return false;
    });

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
    getDetailsHistory();
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME, protocol::chess::OldGameRequest{gameId_, true}});
}

void HistoryDetailsScene::exitScene()
{
    autoPlay_.stop();
    resultTimer_.stop();
    spinner_.remove();
}

void HistoryDetailsScene::systemCallback(const core::Notice& notice)
{
    if (endsSession(notice))
        BaseScene::systemCallback(notice);
}

void HistoryDetailsScene::getDetailsHistory()
{
    global().network->tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME, protocol::chess::OldGameRequest{gameId_}});
}

void HistoryDetailsScene::serverCallback(const ServerMessage& message)
{
    if (message.group == GROUP.COMMON && message.type == TYPE.SHARE_OLD_GAME && message.succeeded())
        return share(message.dataAs<protocol::SharedPicture>().imagePath);
    if (message.group != GROUP.CHINESE_CHESS)
        return;
    if (message.type == TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME)
        return showNumberOfViews(message);
    if (message.type != TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME || message.data.isNull() || game_)
        return;

    const auto answer = message.dataAs<protocol::chess::StepsAnswer>();
    if (answer.responseType == "json")
        return initDataDetailsScene(answer.steps.value_or(std::vector<HistoryStep>{}));
    // The file's address comes from the server, so it may only name a file below the web host.
    if (answer.dataUrl && isPlainPath(*answer.dataUrl))
        return fetchStepFile(*answer.dataUrl);
    showErrorDialog();
}

void HistoryDetailsScene::fetchStepFile(const std::string& dataUrl)
{
    global().platform.http.request({.url = GAME_URL + "/" + dataUrl},
                                   {download_, [this](const platform::HttpResponse& response) {
                                        const auto body =
                                            response.ok() ? base::Json::parse(response.body) : std::nullopt;
                                        if (body && body->isArray() && !game_)
                                            initDataDetailsScene(base::fromJson<std::vector<HistoryStep>>(*body));
                                    }});
}

void HistoryDetailsScene::initDataDetailsScene(const std::vector<HistoryStep>& steps)
{
    game_ = checkSteps(steps, global().user.username);
    if (!game_)
        return showErrorDialog();
    // Steps that lack the start still have it in the record of the list the replay was opened from.
    if (const auto& item = global().cookies.historyItemDetail; game_->startAt.empty() && item && item->startAt)
        game_->startAt = *item->startAt;

    spinner_.remove();
    loadingStrip_.remove();
    auto& main = panes_->main;
    players_ = &main.add<ReplayPlayers>(*game_, [this] { exitReplay(); });
    controls_->setVisible(true);
    controls_->showSteps(game_->count() > 2);
    moves_ = &main.add<MoveList>(*game_, ACTION_BAR_HEIGHT, Constants::BOARD_IMG_Y);
    moves_->chosen.listen(lifetime(), [this](int step) {
        moves_->setOpen(false);
        goToStep(step);
    });
    moves_->toggled.listen(lifetime(), [this] { toggleMoveList(); });
    if (game_->count() > 2)
        moves_->show(2);
    board_->show(*game_, 1);
    players_->showStep(game_->step(1));
    captured_->show(game_->capturedAt(1), game_->myPlayer);
}

void HistoryDetailsScene::showErrorDialog()
{
    engine::runtime().alerts().show(
        {MUI.WARNING_LABEL, MUI.REPLAY_GAME_SHARE_ERROR_DONT_HAVE_ENOUGH_DATA, {MUI.OK_BUTTON_LABEL}},
        {lifetime(), [this](int) { gotoHistoryInfo(); }});
}

void HistoryDetailsScene::showNumberOfViews(const ServerMessage& message)
{
    if (const auto views = message.dataAs<protocol::chess::GameInfo>().numberOfViews; views && *views > 0)
        controls_->setViews(*views);
}

void HistoryDetailsScene::press(Control control)
{
    if (!game_)
        return;
    if (control == Control::Share)
        return getDataForShareFB();  // A share does not wait for the piece.
    if (board_->isAnimating())
        return;
    autoPlay_.stop();
    switch (control) {
    case Control::Pause: isAutoPlaying_ = false; break;
    case Control::Play:
        isAutoPlaying_ = true;
        moves_->setOpen(false);
        // After the result the replay starts over: the board stays at the end until the first tick shows step 2.
        if (std::exchange(restartOnPlay_, false)) {
            moves_->scrollToTop();
            currentStep_ = 1;
        }
        autoPlay_.once(stepPeriod, [this] { autoPlayTick(); });
        break;
    case Control::Next:
        if (currentStep_ < game_->count()) {
            moves_->setOpen(false);
            stopAutoPlay();
            goToStep(currentStep_ + 1);
        }
        break;
    case Control::Previous:
        if (currentStep_ > 1) {
            moves_->setOpen(false);
            stopAutoPlay();
            goToStep(currentStep_ - 1);
        }
        break;
    case Control::Share: break;
    }
    controls_->setPlaying(isAutoPlaying_);
}

void HistoryDetailsScene::autoPlayTick()
{
    if (!isAutoPlaying_ || currentStep_ >= game_->count())
        return;
    goToStep(currentStep_ + 1);
    if (isAutoPlaying_)
        autoPlay_.once(stepPeriod, [this] { autoPlayTick(); });
}

void HistoryDetailsScene::stopAutoPlay()
{
    isAutoPlaying_ = false;
    autoPlay_.stop();
    controls_->setPlaying(false);
}

void HistoryDetailsScene::goToStep(int step)
{
    currentStep_ = step;
    controlHistoryChess();
}

void HistoryDetailsScene::controlHistoryChess()
{
    const int step = currentStep_;
    moves_->show(step);
    board_->show(*game_, step);
    captured_->show(game_->capturedAt(step), game_->myPlayer);
    players_->showStep(game_->step(step));
    restartOnPlay_ = false;
    if (step == game_->count() - 1 && step > 1) {
        stopAutoPlay();
        resultTimer_.once(resultDelay, [this] { showResult(); });
    }
}

void HistoryDetailsScene::toggleMoveList()
{
    const bool open = !moves_->isOpen();
    if (open) {
        stopAutoPlay();
        board_->stopHoldingControls();
    }
    moves_->setOpen(open);
}

void HistoryDetailsScene::showResult()
{
    if (result_)
        return;
    const auto& host = game_->lastHost;
    const auto& guest = game_->lastGuest;
    const bool hostLost = host.username == game_->loser.username;
    const auto& winner = hostLost ? guest : host;
    const auto& loser = hostLost ? host : guest;
    auto& popup = group().add<views::ResultPopupHistory>();
    result_ = popup;
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 - playerRowShift},
                           .avatar = winner.avatar,
                           .username = winner.username,
                           .money = winner.money,
                           .isWinner = true});
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 + playerRowShift},
                           .avatar = loser.avatar,
                           .username = loser.username,
                           .money = loser.money,
                           .loseReason = game_->loser.loseReason});
    popup.popupEvent.listen(lifetime(), [this] {
        result_.remove();
        restartOnPlay_ = true;
    });
}

void HistoryDetailsScene::getDataForShareFB()
{
    shareWait_.remove();
    auto& wait = group().addGroup();
    shareWait_ = wait;
    views::addDim(wait, 0.5, [this] { shareWait_.remove(); });
    views::addSmallSpinner(wait, screenCenter());
    const auto& host = game_->host;
    const auto& guest = game_->guest;
    global().network->tcpSend(
        {GROUP.COMMON, TYPE.SHARE_OLD_GAME,
         protocol::chess::OldGameSharing{gameId_, host.username, host.chineseChessLevel, host.avatar, guest.username,
                                         guest.chineseChessLevel, guest.avatar}});
}

/// A replay opened from a tournament knows only the game, so the post is made from the steps. The spinner is only
/// there to be looked at, and goes with the share sheet: a post asked for is made even when it has been put away.
void HistoryDetailsScene::share(const std::string& imagePath)
{
    if (!game_ || !global().cookies.historyItemDetail)
        return;
    const auto& loser = game_->loser.username;
    const auto& winner = game_->lastHost.username == loser ? game_->lastGuest.username : game_->lastHost.username;
    const auto& startAt = game_->startAt;
    core::shareOnFacebook(
        {.link = GAME_URL + "/#previous-games/" + gameId_.text(),
         .title = winner + " vs " + loser,
         .description = startAt.empty()
                            ? std::string()
                            : base::formatPattern(MUI.GAME_STARTED_AT, Util::covertStringToHourString(startAt),
                                                  Util::covertStringToDateString(startAt)),
         .picture = GAME_URL + "/" + imagePath},
        {lifetime(), [spinner = shareWait_]() mutable { spinner.remove(); }});
}

void HistoryDetailsScene::onBackEvent()
{
    if (shareWait_)
        return shareWait_.remove();
    if (spinner_)
        return spinner_.remove();
    gotoHistoryInfo();
}

void HistoryDetailsScene::gotoHistoryInfo()
{
    const auto username = previousScence().initialParams.username.value_or(global().user.username);
    gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO, {.effect = Effect::CrossFade}, {.username = username});
}

void HistoryDetailsScene::exitReplay()
{
    if (!returnToStoredScene())
        gotoHistoryInfo();
}

}  // namespace scenes::chess
