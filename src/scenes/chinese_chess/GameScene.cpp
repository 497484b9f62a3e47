/*
 * Runs the screen of one table by passing server messages, connection events and key presses to
 * the components of its `Room`. `createScene` makes the room and registers for the table details,
 * and `enterScene` then sends the first request for them. The answer runs through
 * `detailsOfTableCallback` to `weighDetails`, which drops the details, asks again or lets the
 * virtual `applyDetails` rebuild the room. `room_` is null until `createScene` has run, so a
 * subclass calls the base version before it touches the room.
 */
#include "scenes/chinese_chess/GameScene.h"

#include "core/Global.h"
#include "core/util/Sound.h"
#include "platform/Device.h"
#include "scenes/PurchaseAnswers.h"
#include "scenes/chinese_chess/room/Room.h"
#include "views/chinese_chess/RoomHint.h"

namespace scenes::chess {
namespace {

constexpr int visitsWithHints = 2;

/// Gives the server time to find the user's place again.
constexpr auto refreshDelayAfterReconnecting = 2s;

// The two settings change together: set on entering the scene, cleared on leaving it.
void setPlaying(bool isPlaying)
{
    global().platform.device.setKeepAwake(isPlaying);
    global().cookies.isPlayingGame = isPlaying;
}

std::string detailsFailureText(protocol::Error error)
{
    return error == ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE ? MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL
                                                          : MUI.DATABASE_ERROR_LABEL;
}

}  // namespace

GameScene::GameScene(Role role) : role_(role) {}

// Defined here because `unique_ptr` needs the complete `Room` to delete it, and the header only
// declares that type.
GameScene::~GameScene() = default;

void GameScene::createScene()
{
    BaseScene::createScene();
    room_ = std::make_unique<Room>(group(), global().cookies.chineseChess.tableId, role_);
    room_->link.on(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, std::bind_front(&GameScene::detailsOfTableCallback, this));
    room_->display.on(views::chess::RoomAction::UpgradeVip, [this] { showVipAccountDialog(); });

    // The count stops at the limit: visits that find 0 or 1 show the hint, and from 2 on it is
    // neither shown nor counted.
    if (int& visits = global().cookies.timesPlayingForGameScreen; visits < visitsWithHints) {
        ++visits;
        room_->dialogLayer.add<views::chess::RoomHint>();
    }
    Util::setMusic();
}

void GameScene::enterScene()
{
    setPlaying(true);
    listenToServer();
    listenToNotices();
    listenToApplication();
    // A viewer asks without the force tag. His first details are applied all the same, because
    // `weighDetails` lets any version through while there is no view.
    room_->link.getDetailsOfTable(role_ == VIEWER_ROLE ? std::nullopt : std::optional(TAG::FORCE));
}

void GameScene::exitScene()
{
    setPlaying(false);
}

void GameScene::serverCallback(const ServerMessage& message)
{
    showPurchaseAnswerUnlessShopping(message, room_->dialogLayer);
    if (room_->link.deliver(message))
        room_->bets.updateButton();
}

void GameScene::detailsOfTableCallback(const ServerMessage& answer)
{
    // The details are optional because an answer may come without them. The tournament is handed
    // them before the answer is checked, so it must cope with none.
    const auto details = answer.dataAs<std::optional<TableDetails>>();
    room_->tournament.updateTournamentMatchInfo(details);
    if (answer.failed())
        return room_->exits.leaveAfterAlert(detailsFailureText(answer.errorType()), MUI.DISMISS_BUTTON_LABEL);
    if (!answer.succeeded() || !details)
        return;

    weighDetails(*details, answer.tag == TAG::FORCE);
    // Runs whatever `weighDetails` decided, so the bets are replaced even when the details
    // themselves were dropped.
    room_->bets.replace(details->nextGameBetList, details->currentBetList, details->bet);
}

// A finished game or a move that the details lack comes first, even before forced details. With a
// view at version 7, unforced details of version 8 are applied; those of version 7 or less are
// dropped if the status agrees, and lead to a new request if it differs.
void GameScene::weighDetails(const TableDetails& details, bool isForced)
{
    if (room_->gameEnd.outranks(details) || room_->turns.resendMoveMissingFrom(details))
        return;
    const Match& match = room_->match;
    if (isForced || details.version > match.version || !room_->display.view())
        applyDetails(details);
    else if (details.status != match.gameData.status)
        room_->link.refresh();
}

void GameScene::applyDetails(const TableDetails& details)
{
    Match& match = room_->match;
    // The match takes the properties at any status, but below `NEW` the view, clocks and bets are
    // left as they are.
    match.updateTableProperties(details);
    if (details.status < GAME_STATUS.NEW)
        return;

    // Only a player seated at the bottom has his balance follow the table; details without a sum
    // leave it unchanged.
    if (auto& user = global().user; !match.isViewer() && match.isBottom(user.username))
        user.money = match.bottom()->money.value_or(user.money);
    room_->gameEnd.forgetResult();
    room_->display.initialize();
    room_->turns.followDetails();
    room_->bets.closeUnlessBothSeated();
}

void GameScene::changeBetAmount(protocol::Money bet) const
{
    // Stored before the status is shown and whether or not a view exists.
    room_->match.gameData.bet = bet;
    room_->display.showStatus();
    if (auto* view = room_->display.view())
        view->stake().changeBetAmount(bet);
}

void GameScene::connectedToServerCallback()
{
    room_->link.refreshAfter(refreshDelayAfterReconnecting);
}

void GameScene::sendingIsFailedCallback()
{
    // The callback does not say which message was lost, so the whole table is asked for again.
    room_->link.refresh();
}

void GameScene::onBackEvent()
{
    // From front to back.
    if (room_->commands.closeTopmostDialog() || room_->bets.goBack() || room_->chat.closeIfOpen())
        return;
    // Without a view there is nothing more to close, and the key leaves at once.
    if (auto* view = room_->display.view(); !view || !view->goBack())
        room_->commands.leave();
}

void GameScene::onMenuEvent()
{
    auto* view = room_->display.view();
    if (!view)
        return;
    // The key toggles between centre and right; at any other position it does nothing.
    if (auto& panels = view->panels(); panels.getCurrentPosition() == POSITION_RIGHT)
        panels.showMainView();
    else if (panels.getCurrentPosition() == POSITION_CENTER)
        panels.showRightView();
}

}  // namespace scenes::chess
