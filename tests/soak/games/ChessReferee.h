#pragma once

#include "local_server/chess/Tables.h"
#include "rig/Rig.h"

#include <set>

namespace scenes::chess {
struct Room;
}

namespace soak {

/// Throws when the user is in no chess room.
[[nodiscard]] scenes::chess::Room& currentRoom();

/// Whether the room lies under a result, or under what stays of one whose popup is closed.
[[nodiscard]] bool showsFinishLayer();

/// Holds the user's room against the server's table, from the moment the room shows it. It fails the test when
/// - the board shows a position that nobody played, or refuses a move: one was applied twice;
/// - the server takes a move of the user's that he did not make, or made once only;
/// - the user loses on time while the server gives him time;
/// - the news of a game's end arrives, and the right result does not then stay on the screen for long enough to read.
///
/// That news is sent once, and no request brings it again. A room that it never reached owes no popup, but like any
/// other the balance and the table as it is now.
class ChessReferee {
public:
    ChessReferee(rig::Rig& rig, local_server::chess::Table& table);

    /// Prints how the games ended.
    ~ChessReferee();

    [[nodiscard]] const local_server::Account& user() const { return user_; }
    [[nodiscard]] std::optional<std::string> disagreement() const;

    /// For a moment at which no move of the user's is sliding.
    void checkPosition() const;

    /// A result has just arrived, and the user must keep his hands off it.
    [[nodiscard]] bool isReading() const { return readingUntil_.has_value(); }
    [[nodiscard]] int gamesJudged() const { return table_.gamesOver - (isReading() ? 1 : 0); }

private:
    struct Ending {
        bool hasBottomWon = false;
        int reason = 0;
        std::pair<protocol::Money, protocol::Money> balances;  ///< The winner's and the loser's, which name the game.
        bool leadsToBreak = false;
        bool wasHeard = false;
    };

    void noteOwnMove(const protocol::chess::MoveRecord& move);
    void noteMove(const protocol::chess::MoveRecord& move);
    void noteEnd(const local_server::chess::GameOver& end);
    void noteNews(const protocol::ServerMessage& message);
    void watch();
    void checkResult() const;

    [[nodiscard]] std::optional<std::string> debtOfUser() const;
    [[nodiscard]] std::optional<std::string> differenceOfTables() const;

    rig::Rig& rig_;
    local_server::chess::Table& table_;
    const local_server::Account& user_;
    std::optional<rules::Seat> seat_;
    protocol::Money balance_;  ///< Reckoned here, not taken from the server.

    std::set<std::string> positions_;  ///< Each that the table has had, or that a move of the user's led to.
    std::vector<protocol::chess::MoveRecord> movesUntaken_;
    int versionOwed_ = 0;  ///< That of the user's last move in a position that was the table's.
    int moves_ = 0;

    std::vector<Ending> endings_;
    Ending lastHeard_;
    std::optional<engine::Duration> readingUntil_;
    base::Lifetime lifetime_;
};

}  // namespace soak
