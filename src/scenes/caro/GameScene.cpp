#include "scenes/caro/GameScene.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/constants/Gomoku.h"
#include "core/util/Sound.h"
#include "protocol/Types.h"
#include "scenes/Navigation.h"
#include "scenes/room/Reminder.h"
#include "views/caro/Board.h"
#include "views/caro/RestartConfirmDialog.h"
#include "views/caro/RoomView.h"
#include "views/dialogs/ConfirmDialog.h"
#include "views/dialogs/WaitingDialog.h"

namespace scenes::caro {
namespace {

using namespace protocol::caro;
using base::Json;
using protocol::Role;
using views::caro::Board;
using views::caro::RoomView;

/// The tag of a refresh, whose answer is applied whatever its version.
constexpr int forceTag = 1;

constexpr auto reconnectDelay = 2s;

std::optional<Seated> noGuest;

}  // namespace

void GameScene::createScene()
{
    BaseScene::createScene();
    matchId_ = global().cookies.gomoku.matchId;
    group().addRect({WIDTH, HEIGHT}, {WIDTH / 2, HEIGHT / 2}, palette::lacquerLight);
    gomokuGroup_ = &group().addGroup();
    chatGroup_ = &group().addGroup();
    dialogGroup_ = &group().addGroup();
    chat_.emplace(*chatGroup_, role_,
                  TableChat::Links{.send =
                                       [this](const std::string& line) {
                                           send(TYPE.SEND_CHAT_MESSAGE, Json::object({{"message", line}}));
                                       },
                                   .view = [this] { return view_; },
                                   .details = [this]() -> const MatchDetails& { return details_; }});
    waiting_ = &group().add<views::WaitingView>();
}

void GameScene::enterScene()
{
    listenToServer();
    listenToNotices();
    listenToApplication();
    global().cookies.isPlayingGame = true;
    getDetailsOfTable(false, true);
}

void GameScene::exitScene()
{
    chat_->closeIfOpen();
    reminder_.end();
    waiting_->stop();
    send(TYPE.LEAVE_MATCH);
    sender_.cancel();
}

void GameScene::send(protocol::Type type, Json data) const
{
    global().network->tcpSend({GROUP.GOMOKU, type, data.set("matchId", matchId_.json())});
}

void GameScene::getDetailsOfTable(bool isForced, bool includeMoves)
{
    const DetailsRequest request{matchId_, includeMoves};
    global().network->tcpSend(
        {GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, request, isForced ? std::optional(forceTag) : std::nullopt});
}

/// Messages that name another table are late: of a table that the user has left.
void GameScene::serverCallback(const ServerMessage& message)
{
    if (message.group != GROUP.GOMOKU)
        return;
    if (message.hasData() && !message.data["matchId"].isNull() && message.data["matchId"] != matchId_.json())
        return;

    const auto type = message.type;
    if (type == TYPE.GET_DETAIL_OF_MATCH)
        detailsOfTableCallback(message);
    else if (type == TYPE.MAKE_A_MOVE)
        playerMovesInGomoku(message);
    else if (type == TYPE.FINISH_MATCH)
        finishesGomokuCallback(message);
    else if (type == TYPE.SEND_CHAT_MESSAGE && message.isPush())
        chat_->chatInGomoku(message);
    else if (type == TYPE.SYNC_PLAYING_TIME && message.isPush())
        syncPlayingTimeInGomoku(message);
    else if (type == TYPE.REQUEST_TO_RESTART_MATCH && message.code == CODE.SERVER_REQUEST)
        restartingConfirmation(message);
    else if (type == TYPE.HOST_LEAVE && message.isPush() && role_ != Role::Host)
        gotoLobby(message.data["username"].asString().value_or("") + " " + MUI.LEFT_LABEL);
    else if (type == TYPE.KICK_GUEST && message.isPush() && role_ == Role::Guest)
        gotoLobby(global().user.username + " " + MUI.IS_KICKED_LABEL);
    else if (type == TYPE.RESTART_MATCH && message.isPush()) {
        sender_.cancel();
        if (message.data["reason"].asInteger() == GAME_DATA.DRAW && isSeated())
            global().messageBarView->show(MUI.DRAW_GAME_RESTART_MESSAGE);
        getDetailsOfTable(true, false);
    } else if (message.isPush() && (type == TYPE.GUEST_JOIN || type == TYPE.GUEST_READY || type == TYPE.HOST_START ||
                                    type == TYPE.GUEST_LEAVE || type == TYPE.KICK_GUEST || type == TYPE.VIEWER_JOIN ||
                                    type == TYPE.VIEWER_LEAVE)) {
        getDetailsOfTable(true, true);
    } else if ((type == TYPE.GUEST_READY || type == TYPE.HOST_START || type == TYPE.KICK_GUEST) &&
               message.succeeded()) {
        getDetailsOfTable(true, true);
    }
}

/// The first details are applied whatever their version; later ones when newer, or when asked for by a refresh.
void GameScene::detailsOfTableCallback(const ServerMessage& answer)
{
    if (answer.failed())
        return gotoLobby(MUI.GOMOKU_MATCH_UNAVAILABLE_LABEL);
    if (!answer.succeeded() || !answer.hasData())
        return;
    auto details = answer.dataAs<MatchDetails>();
    const bool isForced = answer.tag == forceTag;
    if (hasDetails_ && !isForced && details.version <= details_.version)
        return;
    // Details without the stones would empty the board of a game in progress.
    if (details.status >= GAME_STATUS.PLAYING && !details.hostMovesSnapshot)
        return getDetailsOfTable(true, true);

    const bool wasPlaying = hasDetails_ && isPlaying();
    const auto before = hasDetails_ ? std::optional(details_.status) : std::nullopt;
    details_ = std::move(details);
    hasDetails_ = true;
    isOver_ = false;
    if (isSeated())
        sender_.cancel();
    if (!isPlaying() && wasPlaying)
        stopGame();
    initialize();
    remindOnChange(before);
}

/// The player whom the table waits for is nudged: the guest to get ready, the host to start, and whoever has the
/// first move of a game. Each reminder ends when its step is taken.
void GameScene::remindOnChange(std::optional<protocol::GameStatus> before)
{
    const auto status = details_.status;
    if (before == status)
        return;
    const bool isDue = (role_ == Role::Guest && status == GAME_STATUS.WAITING) ||
                       (role_ == Role::Host && status == GAME_STATUS.READY) ||
                       (status == GAME_STATUS.PLAYING && isOwnTurn() && board_->game().stoneCount() == 0);
    if (!isDue)
        return;
    reminder_.renew();
    room::remindWhile(reminder_, [this, status, version = details_.version] {
        return details_.status == status && (status != GAME_STATUS.PLAYING || details_.version == version);
    });
}

void GameScene::initialize()
{
    if (board_) {
        board_->close();
        board_->removeSelf();
    }
    if (view_)
        view_->removeSelf();

    const auto cells = [](const std::optional<Json>& snapshot) {
        return snapshot ? cellsOfSnapshot(*snapshot) : std::vector<rules::caro::Cell>{};
    };
    board_ = &gomokuGroup_->add<Board>(Board::Options{.isHostTurn = details_.isHostTurn,
                                                      .role = role_,
                                                      .hostMovesSnapshot = cells(details_.hostMovesSnapshot),
                                                      .guestMovesSnapshot = cells(details_.guestMovesSnapshot)});
    board_->gomokuBoardEvent.listen(board_->lifetime(), [this](const views::caro::BoardEvent& event) {
        if (const auto* stone = std::get_if<views::caro::OwnStone>(&event)) {
            sendOwnStone(stone->col, stone->row);
        } else if (const auto* mate = std::get_if<views::caro::Checkmate>(&event)) {
            isOver_ = true;
            if (isSeated() && mate->role != role_)
                finishGomoku(GAME_DATA.NORMAL);
        } else if (isSeated()) {
            send(TYPE.VERIFY_DRAW_MATCH, Json::object({{"version", details_.version}}));
        }
    });
    if (isPlaying())
        board_->start();

    view_ = &gomokuGroup_->add<RoomView>(role_, details_.timeForOneStep);
    view_->gomokuBoardEvent.listen(view_->lifetime(), [this](const views::caro::RoomEvent& event) {
        if (std::holds_alternative<views::caro::Start>(event))
            send(TYPE.HOST_START);
        else if (std::holds_alternative<views::caro::Ready>(event))
            send(TYPE.GUEST_READY);
        else if (std::holds_alternative<views::caro::RestartMatch>(event))
            getDetailsOfTable(true, false);
        else if (std::holds_alternative<views::caro::OpenChat>(event))
            chat_->open();
        else if (std::holds_alternative<views::caro::KickOut>(event))
            send(TYPE.KICK_GUEST);
        else if (const auto* follow = std::get_if<views::caro::Follow>(&event))
            befriend(TYPE.FOLLOW, follow->username);
        else if (const auto* unfollow = std::get_if<views::caro::Unfollow>(&event))
            befriend(TYPE.UNFOLLOW, unfollow->username);
        else if (std::holds_alternative<views::caro::TimeUp>(event) && isOwnTurn() && !sender_.isWaiting() && !isOver_)
            finishGomoku(GAME_DATA.TIME_UP);
    });
    fillView();
}

/// The guest sees the host above him; the host and a viewer see the guest above.
void GameScene::fillView()
{
    const bool isGuest = role_ == Role::Guest;
    const std::optional<Seated> host = details_.host;
    view_->updateTopView(isGuest ? host : details_.guest, isGuest ? details_.hostWinCount : details_.guestWinCount);
    view_->updateBottomView(isGuest ? details_.guest : host, isGuest ? details_.guestWinCount : details_.hostWinCount);
    view_->updateStatus(details_.status);
    if (isPlaying()) {
        const bool bottomMoves = details_.isHostTurn != isGuest;
        // No clock runs for the user while his move waits for its confirmation.
        if (!(bottomMoves && sender_.isWaiting()))
            view_->runClock(bottomMoves, details_.remainingTimeForStep);
    }
}

/// As the public profile asks it.
void GameScene::befriend(protocol::Type type, const std::string& username) const
{
    global().network->httpRequest({GROUP.FRIEND, type, protocol::UserRequest{username}});
}

void GameScene::sendOwnStone(int col, int row)
{
    const int version = ++details_.version;
    details_.isHostTurn = role_ != Role::Host;
    view_->stopTimers();
    MoveRecord move{
        .player = static_cast<int>(role_), .version = version, .x = row - 1, .y = col - 1, .matchId = matchId_};
    sender_.send([this, move]() mutable {
        move.version = details_.version;
        return protocol::OutgoingMessage{GROUP.GOMOKU, TYPE.MAKE_A_MOVE, move};
    });
}

void GameScene::playerMovesInGomoku(const ServerMessage& message)
{
    if (message.succeeded()) {
        if (sender_.confirm() && view_ && isPlaying() && !isOver_)
            view_->runClock(details_.isHostTurn != (role_ == Role::Guest), details_.timeForOneStep);
        return;
    }
    if (message.failed()) {
        const auto error = message.error ? message.error->type : protocol::Error{};
        if (error == ERROR.VERSION_OUT_OF_DATE || error == ERROR.INVALID_ACTION)
            getDetailsOfTable(true, true);
        return;
    }
    const auto move = message.dataAs<MoveRecord>();
    if (!board_ || !view_ || move.version != details_.version + 1)
        return;
    const auto verdict = board_->updateOpponentChess(message);
    details_.version = move.version;
    if (!verdict.valid) {
        send(TYPE.VERIFY_INVALID_MOVE, Json::object({{"version", details_.version}}));
        return;
    }
    details_.isHostTurn = move.isHostTurn.value_or(move.player != static_cast<int>(Role::Host));
    view_->runClock(details_.isHostTurn != (role_ == Role::Guest), details_.timeForOneStep);
}

void GameScene::finishGomoku(int reason) const
{
    send(TYPE.FINISH_MATCH, Json::object({{"version", details_.version}, {"reason", reason}}));
}

void GameScene::finishesGomokuCallback(const ServerMessage& message)
{
    if (!message.succeeded() && !message.isPush())
        return;
    const auto finished = message.dataAs<Finished>();
    details_.version = std::max(details_.version, finished.version);
    Util::playSound("check.mp3");
    isOver_ = true;
    stopGame();
    const std::string& bottom =
        role_ == Role::Guest ? (details_.guest ? details_.guest->username : "") : details_.host.username;
    const bool bottomWon = message.isPush() ? finished.winner.username == bottom : false;
    const int reason = message.isPush() ? finished.reason : GAME_DATA.NORMAL;
    const auto delay = reason == GAME_DATA.NORMAL ? Constants::GOMOKU_SHOW_CHECKMATE_IMG_DURATION : 0ms;
    finishDelay_.once(delay, [this, bottomWon, reason] {
        if (view_)
            view_->showFinishGame(bottomWon, reason, details_.winningBet);
    });
}

void GameScene::syncPlayingTimeInGomoku(const ServerMessage& message)
{
    const auto time = message.dataAs<PlayingTime>();
    if (view_ && isPlaying() && !isOver_) {
        const bool isGuest = role_ == Role::Guest;
        view_->adjustTimer(isGuest ? time.hostRemainingTime : time.guestRemainingTime,
                           isGuest ? time.guestRemainingTime : time.hostRemainingTime);
        const bool bottomMoves = time.isHostTurn != isGuest;
        if (!(bottomMoves && sender_.isWaiting()))
            view_->runClock(bottomMoves, time.remainingTimeForStep);
    }
    const bool isBehind = isSeated() ? time.version > details_.version : time.version != details_.version;
    if (isBehind)
        getDetailsOfTable(true, true);
}

void GameScene::restartingConfirmation(const ServerMessage& question)
{
    const auto key = question.data["key"];
    const auto answer = [this, key](bool allow) {
        send(TYPE.REQUEST_TO_RESTART_MATCH, Json::object({{"allow", allow}, {"key", key}}));
    };
    if (neverRestartVersion_ == details_.version)
        return answer(false);
    if (restartDialog_)
        return;
    auto& dialog =
        dialogGroup_->add<views::caro::RestartConfirmDialog>(question.data["requester"].asString().value_or(""));
    dialog.dialogEvent.listen(dialog.lifetime(),
                              [this, answer, &dialog](views::caro::RestartConfirmDialog::Event event) {
                                  using Event = views::caro::RestartConfirmDialog::Event;
                                  if (event == Event::Accept)
                                      sender_.cancel();
                                  if (event == Event::Never)
                                      neverRestartVersion_ = details_.version;
                                  answer(event == Event::Accept);
                                  dialog.removeSelf();
                              });
    restartDialog_ = dialog;
}

void GameScene::stopGame()
{
    if (view_)
        view_->stopTimers();
    Board::moveBoardToCenter();
    sender_.cancel();
    neverRestartVersion_ = -1;
}

void GameScene::conectionIsClosedCallback()
{
    waiting_->start();
}

void GameScene::connectedToServerCallback()
{
    reconnect_.once(reconnectDelay, [this] {
        waiting_->stop();
        getDetailsOfTable(true, true);
    });
}

/// During a game the user is asked first: leaving loses it.
void GameScene::onBackEvent()
{
    if (leaveDialog_ || chat_->closeIfOpen())
        return;
    if (!isSeated() || !isPlaying() || isOver_)
        return gotoLobby();
    auto& dialog = dialogGroup_->add<views::ConfirmDialog>(MUI.LEAVE_LABEL);
    dialog.dialogEvent.listen(dialog.lifetime(), [this, &dialog](views::ConfirmDialog::Event event) {
        dialog.removeSelf();
        if (event == views::ConfirmDialog::Event::Submit)
            gotoLobby();
    });
    leaveDialog_ = dialog;
}

/// Whatever alert is open, the user is taken away, and hears why on the message bar.
void GameScene::gotoLobby(const std::string& why)
{
    if (!why.empty())
        global().messageBarView->show(why);
    fadeTo(SCR_GOMOKU_LOBBY);
}

}  // namespace scenes::caro
