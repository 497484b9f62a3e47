#include "scenes/caro/room/Turns.h"

#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace scenes::caro {
namespace {

using namespace Constants;
using namespace protocol::caro;
using protocol::Role;

}  // namespace

Turns::Turns(Match& match, TableLink& link, TableDisplay& display) : match_(match), link_(link), display_(display)
{
    display_.boardEvent.listen(link_.stay(), [this](const views::caro::BoardEvent& event) {
        if (const auto* stone = std::get_if<views::caro::OwnStone>(&event))
            sendOwnStone(stone->col, stone->row);
    });
    link_.on(TYPE.MAKE_A_MOVE, [this](const auto& message) { playerMovesInGomoku(message); });
    link_.onPush(TYPE.SYNC_PLAYING_TIME, [this](const auto& message) { syncPlayingTimeInGomoku(message); });
}

void Turns::followDetails()
{
    if (match_.isSeated())
        sender_.cancel();
    if (match_.isPlaying())
        runClock(match_.details.isHostTurn, match_.details.remainingTimeForStep);
}

void Turns::runClock(bool isHostTurn, std::chrono::seconds turnLeft) const
{
    auto* view = display_.view();
    const bool bottomMoves = match_.isBottomToMove(isHostTurn);
    if (view && !(bottomMoves && match_.isSeated() && sender_.isWaiting()))
        view->runClock(bottomMoves, turnLeft);
}

void Turns::sendOwnStone(int col, int row)
{
    MatchDetails& details = match_.details;
    if (details.version == std::numeric_limits<int>::max())  // no table gets there: ask for this one again
        return link_.refresh();
    ++details.version;
    details.isHostTurn = match_.role != Role::Host;
    if (auto* view = display_.view())
        view->stopTimers();
    MoveRecord move{.player = static_cast<int>(match_.role),
                    .version = details.version,
                    .x = row - 1,
                    .y = col - 1,
                    .matchId = link_.id()};
    stone_ = move;
    // Each sending carries the version of its moment, which a rebuild may have moved on.
    sender_.send([this, move]() mutable {
        move.version = match_.details.version;
        return protocol::OutgoingMessage{GROUP.GOMOKU, TYPE.MAKE_A_MOVE, move};
    });
}

void Turns::playerMovesInGomoku(const protocol::ServerMessage& message)
{
    MatchDetails& details = match_.details;
    if (message.succeeded()) {
        if (match_.isSeated() && confirms(message) && sender_.confirm() && match_.isPlaying() && !match_.isOver)
            runNewTurn();
        return;
    }
    if (message.failed()) {
        const auto error = message.errorType();
        if (match_.isSeated() && (error == ERROR.VERSION_OUT_OF_DATE || error == ERROR.INVALID_ACTION))
            takeBackStone();
        return;
    }
    auto* board = display_.board();
    const auto move = message.dataAs<MoveRecord>();
    if (!board || move.version != std::int64_t{details.version} + 1)
        return;
    const auto verdict = board->updateOpponentChess(message);
    // The server learns which version the refused stone met.
    if (!verdict.valid && match_.isSeated())
        link_.send(TYPE.VERIFY_INVALID_MOVE, base::Json::object({{"version", details.version}}));
    details.version = move.version;
    if (!verdict.valid && match_.isSeated())
        return;
    details.isHostTurn = move.isHostTurn.value_or(move.player != static_cast<int>(Role::Host));
    // The other's stone answers the user's: the table has it.
    sender_.cancel();
    runNewTurn();
}

/// The link may bring the confirmation of an earlier stone again, or late, while this one is on its way. An
/// acknowledgement that leaves out where or at which version its stone stands names the stone on its way.
bool Turns::confirms(const protocol::ServerMessage& answer) const
{
    const auto& data = answer.data;
    const auto x = data["x"].asInteger();
    const auto y = data["y"].asInteger();
    const auto version = data["version"].asInteger();
    return (!x || *x == stone_.x) && (!y || *y == stone_.y) && (!version || *version >= stone_.version);
}

/// The table has refused the user's stone, so it stands at the version before it. Details of that version are then no
/// longer older than the room's, and the refresh rebuilds the board without the stone.
void Turns::takeBackStone()
{
    if (sender_.isWaiting() && match_.details.version == stone_.version)
        --match_.details.version;
    sender_.cancel();
    link_.refresh();
}

/// A turn lasts its time for one move, or what is left of the mover's whole time if that is less.
void Turns::runNewTurn() const
{
    const bool isHostTurn = match_.details.isHostTurn;
    auto turn = match_.details.timeForOneStep;
    if (const auto* view = display_.view()) {
        const auto total = isHostTurn ? view->getHostRemainingTime() : view->getGuestRemainingTime();
        turn = std::min(turn, total);
    }
    runClock(isHostTurn, turn);
}

void Turns::startGame() const
{
    runNewTurn();
}

void Turns::syncPlayingTimeInGomoku(const protocol::ServerMessage& message) const
{
    const auto time = message.dataAs<PlayingTime>();
    if (auto* view = display_.view(); view && match_.isPlaying() && !match_.isOver) {
        const bool isHostAtBottom = match_.isHostAtBottom();
        view->adjustTimer(isHostAtBottom ? time.guestRemainingTime : time.hostRemainingTime,
                          isHostAtBottom ? time.hostRemainingTime : time.guestRemainingTime);
        runClock(time.isHostTurn, time.remainingTimeForStep);
    }
    const int version = match_.details.version;
    if (match_.isSeated() ? time.version > version : time.version != version)
        link_.refresh();
}

void Turns::stopGame()
{
    if (auto* view = display_.view())
        view->stopTimers();
    views::caro::Board::moveBoardToCenter();
    sender_.cancel();
    match_.neverRestart = false;
}

}  // namespace scenes::caro
