#pragma once

#include "protocol/chess/Match.h"
#include "protocol/chess/MoveRecord.h"
#include "protocol/chess/Table.h"
#include "scenes/chinese_chess/room/TableLink.h"
#include "scenes/room/MoveSender.h"

namespace scenes::chess {

struct Match;
class TableDisplay;

/// Carries the moves between the board and the server, and runs the clocks as the turn passes.
///
/// Each move raises the table's version by one. A received move counts only if it is exactly the next; any other is
/// dropped, and the server's next time report then shows that the room is behind. A report also shows what the server
/// has missed, the user's move or his loss, and that is sent again.
class Turns {
public:
    Turns(Match& match, TableLink& link, TableDisplay& display);

    /// Takes the game up where the table details left it, on the board that was just built from them.
    void followDetails();

    /// The host has started the game.
    void startGame();

    /// The game is over: nothing more is played on this board.
    void stopGame();

    /// From `stopGame` until the next table details.
    [[nodiscard]] bool isOver() const { return isOver_; }

    /// Stops sending the user's move.
    void cancelMove();

    /// Whether the details show the running game without a move that the user has made since, and the server has not
    /// refused. They must not take it back: it may be on its way, and is sent again in case it is not.
    [[nodiscard]] bool resendMoveMissingFrom(const protocol::chess::TableDetails& details);

    /// Reminds the user for as long as the table has that status and nobody moves.
    void remindWhile(protocol::GameStatus status) const;

private:
    void sendPlayerMoves(protocol::chess::MoveRecord move);
    void playerMovesInChineseChess(const ServerMessage& message);
    void receiveMove(const ServerMessage& push);
    void syncPlayingTimeInChineseChess(const protocol::chess::TimeSync& sync);
    void adjustClocks(const protocol::chess::TimeSync& sync) const;
    void resendWhatIsMissingFrom(const protocol::chess::TimeSync& sync);
    void sendOwnMove();
    [[nodiscard]] bool isOwnMoveAfter(int version) const { return ownMove_ && version < ownMove_->version; }
    void timeUp();
    void pauseTimer() const;
    void resumeTimer() const;

    void passTurn(bool toBottom);
    void runClocks() const;
    void stopClocks() const;
    void setTurnClock(bool atBottom, std::chrono::seconds left) const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    room::MoveSender sender_;
    std::optional<protocol::chess::MoveRecord> ownMove_;  ///< The last, until it is answered by a move or refused.
    std::optional<int> loss_;  ///< Why the user has lost in this position, as a reason of GAME_DATA.
    std::optional<int> lastOwnVersion_;

    /// The user has moved a second time at one version, after details took the first move back. Versions then no
    /// longer tell which of the two the server has.
    bool isInDoubt_ = false;

    bool isOver_ = false;
};

/// Reports that the user has lost the game, for a reason of GAME_DATA.
void concede(const TableLink& link, int reason);

}  // namespace scenes::chess
