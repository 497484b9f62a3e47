#pragma once

#include "protocol/Message.h"
#include "protocol/Role.h"
#include "protocol/caro/Stones.h"
#include "rules/caro/Game.h"
#include "views/Kit.h"
#include "views/caro/BoardGestures.h"

#include <deque>
#include <variant>

namespace views::caro {

class Stone;

/// The user has placed a stone. The room stamps it with the table's version and sends it.
struct OwnStone {
    int col = 0;
    int row = 0;
    protocol::Role role = protocol::Role::Host;
};

/// A received stone has filled the board without making five.
struct Draw {};

/// A placed stone has made five. Every board reports it, a viewer's too.
struct Checkmate {
    protocol::Role role;  ///< The mover's.
};

using BoardEvent = std::variant<OwnStone, Draw, Checkmate>;

/// What became of a received stone.
struct Verdict {
    bool valid = true;
    std::optional<protocol::Type> reason;  ///< VERIFY_SECOND_MOVE within the opening zone, else VERIFY_INVALID_MOVE.
};

/// The live Caro board of one table, built from its details and replaced whenever they come again. It belongs in a
/// group whose origin is the screen's corner. Its `BoardGestures` drag and zoom it. It takes only the touches that
/// reach it, so that a bar or a dialog in front of it keeps its own.
class Board : public Group {
public:
    struct Options {
        bool isHostTurn = true;
        protocol::Role role = protocol::Role::Host;
        rules::caro::Mark hostMark = rules::caro::Mark::X;
        std::vector<rules::caro::Cell> hostMovesSnapshot;  ///< The host's stones, the first played first.
        std::vector<rules::caro::Cell> guestMovesSnapshot;
    };

    explicit Board(const Options& options);
    ~Board() override;

    /// Events are raised only while the board runs a frame.
    Signal<BoardEvent> gomokuBoardEvent;

    /// A game is under way: the user may place a stone on their turn.
    void start();

    /// Takes another player's move. A valid one is placed from the next frame on, after those taken before it.
    Verdict updateOpponentChess(const protocol::ServerMessage& message);

    /// Stops listening to the frames and to touches. The room then removes the board.
    void close();

    /// The next board starts unpanned.
    static void moveBoardToCenter();

    /// The top left of the board's paper in the group that holds the board, before any pan or zoom.
    [[nodiscard]] static Point paperCorner();

    /// Has the board's largest picture made ahead, for a screen that will show a board once it has the details.
    static void prepare();

    [[nodiscard]] const rules::caro::Game& game() const { return game_; }
    [[nodiscard]] bool isOwnTurn() const;
    [[nodiscard]] double scale() const { return xScale(); }
    [[nodiscard]] Point pan() const { return gestures_.pan(); }

    /// On the stage, under the present pan and zoom.
    [[nodiscard]] Point centreOnStage(rules::caro::Cell cell) const;

private:
    enum class Processor { Frame, OwnStone, Received };
    enum class InputState { Waiting, Playing };

    void addPictures();
    void rebuild(const Options& options);
    void addBlockMarks();
    void removeBlockMarks();

    void runFrame();
    bool run(Processor processor);
    void showPreview();
    void placeOwnStone();
    bool placeReceivedStone();
    /// The game once the received stones that wait for their frames are placed.
    [[nodiscard]] rules::caro::Game gameAhead() const;
    void place(rules::caro::Cell cell, rules::caro::Mark mark, bool isOwn);
    void showWin(const rules::caro::Five& five);
    void addProcessor(Processor processor);

    void follow(const Touch& touch);
    [[nodiscard]] bool mayTap() const { return isOwnTurn() && input_ == InputState::Playing; }

    [[nodiscard]] bool inTapCircle(Point onStage, rules::caro::Cell cell) const;
    [[nodiscard]] std::optional<rules::caro::Mark> markOf(protocol::Role role) const;
    [[nodiscard]] bool isAllowed(rules::caro::Cell cell) const { return !game_.refusalAt(cell); }

    protocol::Role role_;
    rules::caro::Mark hostMark_;
    bool isHostTurn_;
    InputState input_ = InputState::Waiting;
    bool hasWinner_ = false;
    rules::caro::Game game_;
    protocol::Role moverRole_ = protocol::Role::None;

    Group& content_;
    Group& stones_;
    Group& overlay_;
    Image& preview_;
    Image& step_;
    Image* win_ = nullptr;
    std::vector<Stone*> blockMarks_;

    std::vector<Processor> processors_;
    std::deque<protocol::caro::ReceivedStone> received_;
    base::Lifetime subscriptions_;
    BoardGestures gestures_;
    bool closed_ = false;
};

}  // namespace views::caro
