#include "scenes/chinese_chess/room/Turns.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "protocol/chess/BoardReports.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/room/Reminder.h"

#include <utility>

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;

/// Whether the refusal of a move shows that the room is out of step with the table.
bool showsDisagreement(protocol::Error error)
{
    return error == ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE ||
           error == ERROR.INVALID_MOVE_TURN_IN_CHINESE_CHESS_TABLE ||
           error == ERROR.OUT_OF_DATED_CHINESE_CHESS_TABLE_VERSION;
}

}  // namespace

void concede(const TableLink& link, int reason)
{
    link.send(TYPE.FINISHES_CHINESE_CHESS_TABLE,
              FinishRequest{link.id(), global().user.username, GAME_STATUS.FINISHED, reason});
}

Turns::Turns(Match& match, TableLink& link, TableDisplay& display) : match_(match), link_(link), display_(display)
{
    display.ownMove.listen(link.stay(), std::bind_front(&Turns::sendPlayerMoves, this));
    display.checkmate.listen(link.stay(), [this] { loss_ = GAME_DATA.CHECKMATED; });
    display.on(views::chess::RoomAction::TimeUp, [this] { timeUp(); });
    link.on(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, std::bind_front(&Turns::playerMovesInChineseChess, this));
    link.onPushOf<TimeSync>(TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES,
                            std::bind_front(&Turns::syncPlayingTimeInChineseChess, this));
    link.onSuccess(TYPE.PAUSE_CHINESE_CHESS_TABLE, [this](const auto&) { pauseTimer(); });
    link.onSuccess(TYPE.RESUME_CHINESE_CHESS_TABLE, [this](const auto&) { resumeTimer(); });
}

void Turns::followDetails()
{
    isOver_ = false;
    isInDoubt_ = false;
    cancelMove();
    // A new board finds a mate again, but a clock that starts at zero never runs out.
    if (!match_.isMyTurn || match_.gameData.remainingTimeForStep > 0s)
        loss_.reset();
    if (match_.hasStarted()) {
        display_.board()->start();
        runClocks();
        setTurnClock(match_.isMyTurn, match_.gameData.remainingTimeForStep);
    }
    if (match_.gameData.isPausing)
        pauseTimer();
}

void Turns::startGame()
{
    match_.gameData.status = GAME_STATUS.PLAYING;
    match_.neverRestart = false;
    if (!display_.board() || isOver_)
        return;  // The new game needs a new board.
    display_.showStatus();
    display_.board()->start();
    runClocks();
    if (match_.isMyTurn)
        remindWhile(GAME_STATUS.PLAYING);
}

void Turns::stopGame()
{
    isOver_ = true;
    match_.neverRestart = false;
    loss_.reset();
    cancelMove();
    stopClocks();
    if (auto* board = display_.board())
        board->stop();
}

void Turns::cancelMove()
{
    ownMove_.reset();
    sender_.cancel();
}

bool Turns::resendMoveMissingFrom(const TableDetails& details)
{
    const bool isMissing =
        isOwnMoveAfter(details.version) && details.status == GAME_STATUS.PLAYING && !details.isPausing;
    if (isMissing)
        sendOwnMove();
    return isMissing;
}

void Turns::remindWhile(protocol::GameStatus status) const
{
    room::remindWhile(link_.stay(), [this, status] { return match_.gameData.status == status && !match_.isMove; });
}

void Turns::sendPlayerMoves(MoveRecord move)
{
    if (isOver_)
        return;  // The game ended while the piece was sliding.
    move.version = static_cast<int>(++match_.version);
    isInDoubt_ = move.version <= std::exchange(lastOwnVersion_, move.version);
    ownMove_ = std::move(move);
    loss_.reset();
    sendOwnMove();
}

void Turns::sendOwnMove()
{
    sender_.send({GROUP.CHINESE_CHESS, TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, *ownMove_});
}

void Turns::playerMovesInChineseChess(const ServerMessage& message)
{
    match_.isMove = true;
    if (message.isPush()) {
        receiveMove(message);
    } else if (message.succeeded()) {
        if (sender_.confirm())
            passTurn(false);
    } else if (showsDisagreement(message.errorType()) && !isOver_) {
        // A move that crossed the end of the game is refused too, and a refresh would take the result away.
        ownMove_.reset();
        link_.refresh();
    }
}

void Turns::receiveMove(const ServerMessage& push)
{
    const auto move = push.dataAs<MoveRecord>();
    if (!display_.board() || move.version != match_.version + 1)
        return;
    if (isInDoubt_)
        return link_.refresh();
    match_.version = *move.version;
    display_.board()->updateOpponentChess(push);

    if (!match_.isViewer()) {
        cancelMove();  // A reply proves that the user's move arrived, even if its confirmation did not.
        passTurn(true);
    } else if (const Role mover{move.player}; mover == HOST_ROLE || mover == GUEST_ROLE) {
        passTurn(mover == GUEST_ROLE);
    }
}

void Turns::syncPlayingTimeInChineseChess(const TimeSync& sync)
{
    adjustClocks(sync);
    if (match_.version < sync.version)
        link_.refresh();
    else if (!match_.isPlaying())
        link_.getDetailsOfTable(std::nullopt);  // A start raises no version, so it may have been missed.
    else if (!isOver_ && !match_.isViewer())
        resendWhatIsMissingFrom(sync);
}

void Turns::adjustClocks(const TimeSync& sync) const
{
    if (!display_.view() || !match_.areBothSeated())
        return;
    const auto host = sync.hostRemainingTime.value_or(0s);
    const auto guest = sync.guestRemainingTime.value_or(0s);
    if (match_.isHostAtBottom())
        display_.view()->clocks().adjustTimer(guest, host);
    else
        display_.view()->clocks().adjustTimer(host, guest);
    if (match_.isBottom(sync.playerInTurn) || match_.isTop(sync.playerInTurn))
        setTurnClock(match_.isBottom(sync.playerInTurn), sync.remainingTimeForStep);
}

/// A report of a loss names no game, so it is repeated only on this proof that the same one still runs.
void Turns::resendWhatIsMissingFrom(const TimeSync& sync)
{
    if (sender_.isWaiting())
        return;
    if (isOwnMoveAfter(sync.version))
        return sendOwnMove();  // What seemed its confirmation was a second one of the move before.
    if (isInDoubt_)
        return link_.refresh();
    if (sync.version != match_.version || !match_.isBottom(sync.playerInTurn))
        return;

    if (loss_)
        concede(link_, *loss_);
    else if ((match_.isHostAtBottom() ? sync.hostRemainingTime : sync.guestRemainingTime) == 0s)
        timeUp();
}

/// The user's clock runs until his move is confirmed, but the server's stopped when the move arrived.
void Turns::timeUp()
{
    if (!match_.isMyTurn || match_.isViewer() || sender_.isWaiting())
        return;
    loss_ = loss_.value_or(GAME_DATA.TIME_UP);
    concede(link_, *loss_);
}

void Turns::pauseTimer() const
{
    stopClocks();
    if (auto* view = display_.view())
        view->showPauseStatus();
}

void Turns::resumeTimer() const
{
    if (auto* view = display_.view())
        view->hidePauseStatus();
    link_.refresh();
}

/// Nobody has longer for a move than is left on his total clock.
void Turns::passTurn(bool toBottom)
{
    match_.isMyTurn = toBottom;
    runClocks();
    const auto& clocks = display_.view()->clocks();
    const auto total =
        toBottom == match_.isHostAtBottom() ? clocks.getHostRemainingTime() : clocks.getGuestRemainingTime();
    if (total < match_.gameData.remainingTimeForStep)
        setTurnClock(toBottom, total);
}

void Turns::runClocks() const
{
    auto& clocks = display_.view()->clocks();
    if (match_.isMyTurn) {
        clocks.stopTopTimer();
        clocks.startBottomTimer();
    } else {
        clocks.stopBottomTimer();
        clocks.startTopTimer();
    }
}

void Turns::stopClocks() const
{
    if (auto* view = display_.view()) {
        view->clocks().stopTopTimer();
        view->clocks().stopBottomTimer();
    }
}

void Turns::setTurnClock(bool atBottom, std::chrono::seconds left) const
{
    auto& clocks = display_.view()->clocks();
    if (atBottom)
        clocks.adjustBottomCountDownTimer(left);
    else
        clocks.adjustTopCountDownTimer(left);
}

}  // namespace scenes::chess
