#pragma once

#include "local_server/chess/Table.h"

#include <deque>

namespace local_server::chess {

/// What a house player does unprompted. It looks at its table twice a second.
struct Habits {
    bool getsReady = false;
    bool starts = false;
    bool plays = false;
    bool reportsLoss = true;  ///< When it is mated, has no move or has run out of time.
    bool acceptsInvitations = false;
    std::optional<bool> allowsRestart;  ///< Nothing: it leaves the question open.
    Duration thinkingTime = std::chrono::seconds(1);
    Duration restingTime{};  ///< After a game, before it gets ready for the next.

    /// All that it takes to play game after game.
    static Habits lively();
};

/// A user whom the server plays. It sends what a client would, over a connection of its own, so the same rules bind it.
/// Each action is over when it returns, and gives the server's answer.
class HousePlayer {
public:
    using Answer = protocol::ServerMessage;

    /// The same seed gives the same moves. See House for getting one.
    HousePlayer(Server& server, Account& account, unsigned seed);

    Account& account() const { return account_; }
    const std::string& name() const { return account_.username; }

    /// Where it plays or watches, or null.
    Table* table() const;

    /// Opens a table; null when that is refused. Without a time it is ten minutes, without a room the beginners'.
    Table* host(protocol::chess::CreateTable terms = {});

    /// Takes the guest's chair. It knows every password.
    Answer sitAt(const Table& table);

    /// Comes as a viewer, or to the chair that a tournament keeps for it.
    Answer join(const Table& table);

    Answer leave();
    Answer ready();
    Answer start();

    /// `{{8, 2}, {8, 5}}`, in the host's rows and columns. An illegal move is not sent, and gives an empty answer.
    Answer play(rules::chess::HostMove move);

    /// Plays a move of its own choice.
    Answer play();

    Answer resign();
    Answer askForRestart();
    Answer replyToRestart(bool allow);
    Answer chat(const std::string& message);
    Answer invite(const std::string& username);
    Answer kickGuest();
    Answer kickViewer(const std::string& username);
    Answer changeStake(protocol::Money stake);
    Answer offerBet(protocol::Money amount, const std::string& onPlayer);
    Answer takeBet(const protocol::Id& betId);
    Answer withdrawBet(const protocol::Id& betId);

    /// Sends any request of the chess group.
    template <class Data>
    Answer ask(protocol::Type type, const Data& data)
    {
        return send({protocol::GROUP.CHINESE_CHESS, type, data});
    }

    /// The pushes and questions of that type among the last few hundred messages, oldest first.
    std::vector<protocol::ServerMessage> heard(protocol::Type type) const;

    /// It starts connected, and the console's "drop" cuts it off like anyone.
    void connect();

    /// Plays in a user's name again after that user's own sign-in revoked its token: a new token, and a new
    /// connection, which sign the user's client out.
    void reclaim();

    Habits habits;

private:
    Answer send(const protocol::OutgoingMessage& message);
    void hear(std::string_view text);
    protocol::Id tableId() const;
    rules::chess::Game board(const Table& table) const;
    Answer send(rules::chess::Game& game, rules::chess::Move move);
    Answer concede(int reason);

    void followHabits();
    void takeTurn(const Table& table);

    Server& server_;
    Account& account_;
    rules::chess::Random random_;
    std::string token_;
    ConnectionId connection_{};
    std::deque<protocol::ServerMessage> inbox_;
    Answer answer_;
    std::optional<protocol::chess::JoinTable> invitation_;
    int checksInARow_ = 0;
    base::Lifetime lifetime_;
};

}  // namespace local_server::chess
