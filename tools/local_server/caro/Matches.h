#pragma once

#include "base/Signal.h"
#include "local_server/Server.h"
#include "protocol/caro/Match.h"
#include "rules/caro/Game.h"

#include <list>

namespace local_server::caro {

/// All that the server knows of one Caro table.
struct Match {
    protocol::Id id;
    int number = 0;
    protocol::caro::CreateMatch terms;
    protocol::GameStatus status = protocol::GAME_STATUS.NEW;
    Account* host = nullptr;
    Account* guest = nullptr;
    std::vector<Account*> viewers;
    int hostWins = 0;
    int guestWins = 0;

    // The game, while one is played or until the next starts.
    int version = 0;  ///< Raised by every change that a seat broadcast or a move reports.
    rules::caro::Game game;
    std::vector<rules::caro::Cell> hostStones;
    std::vector<rules::caro::Cell> guestStones;
    bool isHostTurn = true;
    Duration hostClock{};  ///< What was left when the host's last turn ended.
    Duration guestClock{};
    Time turnStart{};
    std::optional<protocol::caro::MoveRecord> lastMove;
    bool hasFive = false;  ///< The last move made five; the loser's report or the server ends the game.
    base::Lifetime job;    ///< Ends the game's timed checks.

    protocol::Role roleOf(const Account& user) const;
    bool isPlaying() const { return status == protocol::GAME_STATUS.PLAYING; }

    /// Seconds allowed for one move.
    static constexpr std::chrono::seconds timeForOneStep{60};

    // The clocks, as of `now`. One that has run out goes on below zero.
    Duration clockOf(bool ofHost, Time now) const;
    Duration timeLeftForMove(Time now) const;

    protocol::caro::MatchDetails details(Time now, bool includeMoves) const;
    protocol::caro::PlayingTime playingTime(Time now) const;

    /// With only a marker for the password, which a row needs only to show a lock.
    protocol::caro::MatchSummary summary() const;
};

/// For tests of a draw: fills the board of the game in play, as if by moves, but for its centre, which the host is to
/// fill. No line holds more than two stones alike.
void fillAllButCentre(Match& match);

/// A game that ended: won by one side, or drawn on a full board.
struct GameEnd {
    const Match* match = nullptr;
    std::optional<bool> hostLost;  ///< Nothing for a draw.
    int reason = 0;
};

/// The open Caro tables. They are not saved.
class Matches {
public:
    base::Signal<GameEnd> gameEnded;

    explicit Matches(Server& server) : server_(server) {}

    /// A table at which `host` waits for a guest.
    Match& open(Account& host, protocol::caro::CreateMatch terms);

    /// Its players and viewers hear of it, and it is gone at once.
    void close(Match& match);

    std::list<Match>& all() { return open_; }
    Match* find(const protocol::Id& id);

    /// Where the user plays or watches: one table at the most.
    Match* matchOf(const Account& user);

    /// Takes the user from wherever he sits; a host takes his table with him. A player loses a game in progress, for
    /// `reason`.
    void leave(Account& user, int reason = protocol::GAME_DATA.QUIT);

    /// Sends to everyone at the table but `except`.
    template <class Data>
    void push(const Match& match, protocol::Type type, const Data& data, const Account* except = nullptr)
    {
        for (const Account* user : peopleAt(match))
            if (user != except)
                server_.push(user->username, protocol::GROUP.GOMOKU, type,
                             base::toJson(data).set("matchId", match.id.json()));
    }

    /// Pays the stake to the winner, counts his win and tells everyone at the table but `except`, who is answered.
    void endGame(Match& match, bool hostLost, int reason, const Account* except = nullptr);

    /// Starts a fresh game: the table waits for the guest to be ready again.
    void restart(Match& match, std::optional<int> reason);

    Server& server() { return server_; }

private:
    static std::vector<const Account*> peopleAt(const Match& match);

    Server& server_;
    std::list<Match> open_;
    int opened_ = 0;
};

inline Matches& matches(Server& server)
{
    return server.state<Matches>();
}

}  // namespace local_server::caro
