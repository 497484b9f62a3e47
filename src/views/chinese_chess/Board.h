#pragma once

#include "protocol/Message.h"
#include "protocol/Role.h"
#include "protocol/chess/MoveRecord.h"
#include "protocol/chess/Pawn.h"
#include "rules/chess/Game.h"
#include "views/Kit.h"

#include <deque>
#include <variant>

namespace core {
class Network;
}

namespace views::chess {

class BoardMarkers;
class BoardPieces;

/// The user's move has ended its slide. The record still lacks its `version`.
struct OwnMove {
    protocol::chess::MoveRecord record;
};

/// A capture has begun, and `getEatingChess` already lists it.
struct EatingChess {
    bool win = false;                 ///< The bottom side captured.
    bool hidden = false;              ///< The captured piece was face-down.
    std::optional<std::string> name;  ///< The picture of what a face-down piece was, for its capturer alone.
};

struct Check {
    rules::chess::Side attacked;
};

/// The user is mated. The board tells the server itself.
struct Checkmate {};

/// No identity was left for a piece to be revealed, so it stays face-down.
struct ErrorChess {};

using BoardEvent = std::variant<OwnMove, EatingChess, Check, Checkmate, ErrorChess>;

/// The live board of one table, built from its details and replaced whenever they come again. It belongs in a group
/// whose origin is the screen's corner, and takes no taps while that group is slid aside. It acts on taps that no
/// control took, not on every touch, so that a swipe across it moves no piece.
class Board : public Group {
public:
    struct Options {
        bool isMyTurn = false;  ///< The bottom side moves next.
        protocol::Role role = protocol::Role::Host;
        bool isMystery = false;
        std::vector<protocol::chess::Pawn> pawns;
        std::vector<protocol::chess::Pawn> deletedPawns;
    };

    /// `network` carries the report of a mate or of an impossible move, and the request for the table that follows.
    Board(core::Network& network, const Options& options);

    Signal<BoardEvent> chineseChessBoardEvent;

    /// Until then a player's board only shows the position. A viewer's board needs no start.
    void start();

    /// The game is over: the user can move no more, and moves that were handed over are still played.
    void stop() { stopped_ = true; }

    /// Takes the broadcast of a move. Moves are played in the order they are handed over, each when its turn comes.
    void updateOpponentChess(const protocol::ServerMessage& message);

    [[nodiscard]] const rules::chess::CapturedLists& getEatingChess() const { return game_.captured(); }

    /// Ahead of the pictures while a piece slides.
    [[nodiscard]] const rules::chess::Game& game() const { return game_; }

    /// Clears the board and stops it, even in mid-slide. Removing it does the same.
    void close();

private:
    enum class Turn { Waiting, Own, Others };
    using Finish = void (Board::*)(const rules::chess::Played&);

    void noteTap(const Tap& tap);
    void runFrame();

    void testForMate();
    void takeTap(rules::chess::Square square);
    void finishOwnMove(const rules::chess::Played& played);

    void applyReceived(const base::Json& data);
    void finishReceivedMove(const rules::chess::Played& played);
    void refuse(const base::Json& data, rules::chess::Refusal refusal);

    void slide(const rules::chess::Played& played, Duration time, Finish finish);
    void announceCapture(const rules::chess::Played& played);
    void reveal(const rules::chess::Played& played);
    bool showCheckOn(rules::chess::Side side);

    core::Network& network_;
    rules::chess::Game game_;
    BoardPieces& pieces_;
    BoardMarkers& markers_;

    bool started_;
    bool stopped_ = false;
    Turn turn_;
    bool mateTestArmed_ = true;
    std::optional<rules::chess::Square> tapped_;
    std::optional<rules::chess::Square> selected_;
    std::deque<base::Json> received_;
};

}  // namespace views::chess
