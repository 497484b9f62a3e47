#pragma once

#include "protocol/caro/Match.h"
#include "scenes/room/MoveSender.h"

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;

/// The moves and the clocks: the user's stone, sent every five seconds until it is confirmed, the opponent's stones,
/// and the time reports that correct the clocks or show the room behind.
class Turns {
public:
    Turns(Match& match, TableLink& link, TableDisplay& display);

    /// Runs the clock of the player to move, after applied details. None runs for the user while his move waits.
    void followDetails();

    [[nodiscard]] bool isWaiting() const { return sender_.isWaiting(); }
    void cancelMove() { sender_.cancel(); }

    /// A game has begun on the board in view.
    void startGame() const;

    /// The game is over: the clocks stand, the next board is centred and the move is given up.
    void stopGame();

private:
    void sendOwnStone(int col, int row);
    void playerMovesInGomoku(const protocol::ServerMessage& message);
    [[nodiscard]] bool confirms(const protocol::ServerMessage& answer) const;
    void takeBackStone();
    void syncPlayingTimeInGomoku(const protocol::ServerMessage& message) const;
    void runClock(bool isHostTurn, std::chrono::seconds turnLeft) const;
    void runNewTurn() const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    room::MoveSender sender_;
    protocol::caro::MoveRecord stone_;  ///< The user's last stone, with the version that it gave the table.
};

}  // namespace scenes::caro
