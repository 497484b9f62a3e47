#pragma once

#include "local_server/Server.h"
#include "protocol/chess/Lobby.h"
#include "protocol/chess/MoveRecord.h"
#include "protocol/chess/Table.h"
#include "rules/chess/Game.h"

namespace local_server::chess {

using rules::Seat;

/// A player's place at a table.
struct Chair {
    Account* user = nullptr;
    bool isPresent = false;  ///< A tournament keeps a chair for a player who is elsewhere.
    int wins = 0;
    Duration clock{};  ///< What was left when the player's last turn ended.
    std::optional<protocol::chess::MoveRecord> lastMove;
};

/// The game of a tournament that a table was opened for.
struct Fixture {
    protocol::Id matchId;
    Time roundStart;  ///< The game cannot start sooner...
    Time kickOff;     ///< ...and is cancelled unless it has started by then.
};

/// All that the server knows of one table.
struct Table {
    Table(Server& server, protocol::Id id, int number, protocol::chess::CreateTable terms);

    protocol::Money stake() const { return terms.bet.value_or(0); }
    bool isPlaying() const { return status == protocol::GAME_STATUS.PLAYING; }

    /// Names the game in progress, or the next one.
    protocol::Id gameId() const;

    // Who is there.

    Chair& chair(Seat seat) { return seat == Seat::Host ? host : guest; }
    const Chair& chair(Seat seat) const { return seat == Seat::Host ? host : guest; }
    std::optional<Seat> seatOf(const Account& user) const;

    /// None for a user who is not there, even if a chair waits for him.
    protocol::Role roleOf(const Account& user) const;

    // The clocks, as of now. One that has run out goes on below zero.

    Duration timeSpentOnMove() const;
    Duration clockOf(Seat seat) const;
    Duration timeLeftForMove() const;

    // The table on the wire.

    protocol::chess::Player player(Seat seat) const;
    protocol::chess::TableDetails details() const;

    /// A message about this table, which it names beside `data`.
    protocol::ServerMessage message(protocol::Type type, protocol::Code code, base::Json data = {}) const;

    /// Sends to everyone there but `except`.
    void send(const protocol::ServerMessage& message, const Account* except = nullptr) const;

    template <class Data = base::Json>
    void push(protocol::Type type, const Data& data = {}, const Account* except = nullptr) const
    {
        send(message(type, protocol::CODE.BROADCASTING_REQUEST, base::toJson(data)), except);
    }

    template <class Data = base::Json>
    void answer(const Request& request, const Data& data = {}) const
    {
        request.succeed(base::toJson(data).set("tableId", id.json()));
    }

    /// Answers the sender, and pushes the same to the others.
    template <class Data = base::Json>
    void announce(const Request& request, const Data& data = {}) const
    {
        answer(request, data);
        push(request.envelope.type, data, request.sender);
    }

    // Between games.

    /// Lays out the pieces and winds the clocks. The host opens the odd games of a match, the guest the even ones.
    void prepareGame(protocol::GameStatus newStatus);

    /// Back to the first game. The wins stay while the same two players sit.
    void prepareMatch();

    /// For new players, or a new match of several games.
    void countWinsAnew() { host.wins = guest.wins = 0; }

    /// Replaces the position. Nobody is told.
    void arrange(const rules::chess::Setup& setup);

    Server& server;
    const protocol::Id id;
    const int number;
    protocol::chess::CreateTable terms;
    std::optional<Fixture> fixture;

    Chair host;
    Chair guest;
    std::vector<Account*> viewers;
    std::vector<const Account*> banned;

    protocol::GameStatus status{};
    int version = 0;  ///< Raised by each move, and by the end of a game or a break.
    int gamesOver = 0;
    int currentSet = 1;
    rules::chess::Game position;
    Seat turn = Seat::Host;
    Time turnStart;          ///< Between games, since when the table has waited.
    bool isOnBreak = false;  ///< The next game of the match will start by itself.
    std::optional<Time> pausedAt;
    std::optional<Seat> wantsRestart;

    std::vector<protocol::chess::ViewerBet> nextGameBets;
    std::vector<protocol::chess::ViewerBet> currentBets;
    int betsOffered = 0;

    /// Of the one job that a table has at a time: the kick-off, the time sync or the break.
    base::Lifetime job;
};

/// A user as the lists of viewers and of players to invite show him.
protocol::chess::Player playerOf(const Account& user);

/// As clocks travel: rounded up, and never below zero.
std::chrono::seconds wholeSeconds(Duration time);

}  // namespace local_server::chess
