#include "scenes/caro/GameScene.h"

#include "core/Global.h"
#include "core/Media.h"
#include "platform/Device.h"
#include "scenes/caro/room/Room.h"
#include "views/caro/ViewerFrame.h"
#include "views/dialogs/WaitingDialog.h"

namespace scenes::caro {
namespace {

using namespace protocol::caro;

/// Gives the server time to find the user's place again.
constexpr auto refreshDelayAfterReconnecting = 2s;

}  // namespace

Room* roomOf(BaseScene* screen)
{
    auto* table = dynamic_cast<GameScene*>(screen);
    return table ? &table->room() : nullptr;
}

GameScene::GameScene(protocol::Role role) : role_(role) {}

GameScene::~GameScene() = default;

void GameScene::createScene()
{
    BaseScene::createScene();
    group().addRect({WIDTH, HEIGHT}, {WIDTH / 2, HEIGHT / 2}, palette::lacquerLight);
    room_ = std::make_unique<Room>(group(), global().cookies.gomoku.matchId, role_);
    room_->link.on(TYPE.GET_DETAIL_OF_MATCH, [this](const auto& answer) { detailsOfTableCallback(answer); });
    room_->display.on<views::caro::OpenChat>(room_->link.stay(), [this](const auto&) { room_->chat.open(); });
    if (role_ == protocol::Role::Viewer)
        room_->borderLayer.add<views::caro::ViewerFrame>(HEIGHT - ACTION_BAR_HEIGHT);
    waiting_ = &group().add<views::WaitingView>();
    if (global().settings.music)
        global().media->playGomokuMusic();
    else
        global().media->stopMusic();
}

void GameScene::enterScene()
{
    listenToServer();
    listenToNotices();
    listenToApplication();
    global().platform.device.setKeepAwake(true);
    global().cookies.isPlayingGame = true;
    room_->link.getDetailsOfTable(false, true);
}

void GameScene::exitScene()
{
    global().platform.device.setKeepAwake(false);
    room_->chat.closeIfOpen();
    room_->reminders.stop();
    waiting_->stop();
    room_->turns.cancelMove();
    room_->link.notifyServer();
}

void GameScene::serverCallback(const ServerMessage& message)
{
    room_->link.deliver(message);
}

/// The first details are applied whatever their version; later ones when newer, or when asked for by a refresh.
void GameScene::detailsOfTableCallback(const ServerMessage& answer)
{
    if (answer.failed())
        return room_->exits.gotoLobby(answer.errorType() == ERROR.MATCH_UNAVAILABLE ? MUI.GOMOKU_MATCH_UNAVAILABLE_LABEL
                                                                                    : MUI.DATABASE_ERROR_LABEL);
    if (!answer.succeeded() || !answer.hasData())
        return;
    // The link may bring an answer again, late: that copy must not take the table back to where it was.
    const bool isForced = answer.tag == forceTag;
    if (isForced && answer.data == lastForced_)
        return;
    auto details = answer.dataAs<MatchDetails>();
    const Match& match = room_->match;
    if (match.hasDetails && !isForced && details.version <= match.details.version)
        return;
    // Each change at the table raises its version, so forced details older than the room's were overtaken on the way
    // by news that the room has applied. The user's stone on its way is such news until the table refuses it.
    if (match.hasDetails && details.version < match.details.version)
        return;
    if (room_->exits.turnsAway(details) || room_->gameEnd.outranks(details))
        return;
    // Details without the stones would empty the board of a game in progress.
    if (details.status >= GAME_STATUS.PLAYING && !details.hostMovesSnapshot)
        return room_->link.refresh();
    if (isForced)
        lastForced_ = answer.data;
    applyDetails(std::move(details));
}

void GameScene::applyDetails(MatchDetails details)
{
    Match& match = room_->match;
    const bool wasPlaying = match.hasDetails && match.isPlaying();
    const auto before = match.hasDetails ? std::optional(match.details.status) : std::nullopt;
    match.details = std::move(details);
    match.hasDetails = true;
    if (const auto own = match.bottom(); match.isSeated() && own && own->money)
        global().user.money = *own->money;
    match.isOver = false;
    room_->gameEnd.forgetResult();
    if (wasPlaying && !match.isPlaying())
        room_->turns.stopGame();
    room_->display.initialize();
    room_->turns.followDetails();
    room_->reminders.remindOnChange(before);
}

void GameScene::conectionIsClosedCallback()
{
    waiting_->start();
}

void GameScene::connectedToServerCallback()
{
    reconnect_.once(refreshDelayAfterReconnecting, [this] {
        waiting_->stop();
        room_->link.refresh();
    });
}

void GameScene::sendingIsFailedCallback()
{
    room_->link.refresh();
}

/// From front to back.
void GameScene::onBackEvent()
{
    if (room_->exits.isAsking() || room_->chat.closeIfOpen())
        return;
    room_->exits.goBack();
}

}  // namespace scenes::caro
