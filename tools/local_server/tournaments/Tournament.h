#pragma once

#include "local_server/Server.h"
#include "protocol/TournamentStates.h"
#include "protocol/Tournaments.h"

#include <set>

namespace local_server::chess {
class HousePlayer;
}

namespace local_server::tournaments {

/// Why a player lost a tournament game that was never played, as the pairings tell it.
constexpr int absentReason = 11;
constexpr int notReadyReason = 13;
constexpr int notStartedReason = 14;

/// One round: its clock and its pairings. Standings are reckoned from the pairings when they are asked for.
struct Round {
    Duration beginning{};   ///< Since the epoch.
    Duration plannedEnd{};  ///< Since the epoch.
    bool isClosed = false;  ///< The next round has begun, or the tournament is over.
    std::vector<protocol::TournamentMatch> matches;

    void fields(auto& field)
    {
        field("beginning", beginning);
        field("plannedEnd", plannedEnd);
        field("isClosed", isClosed);
        field("matches", matches);
    }
};

/// A tournament with its registration terms, who has registered and the rounds played so far.
struct Tournament {
    protocol::TournamentSummary summary;
    Duration beginning{};  ///< Since the epoch; the summary's `beginningTime` says the same.
    std::vector<protocol::Registrant> registers;
    std::vector<std::string> houseEntrants;  ///< Registrants whom the house plays.
    int minRegister = 8;
    int maxRegister = 16;
    protocol::Money registeringFee = 0;
    double cancelRegisteringFee = 0;  ///< The share of the fee that a cancellation keeps.
    int totalRound = 5;
    std::optional<int> currentRoundIndex;
    int roundTime = 1800;        ///< Seconds.
    int roundWaitingTime = 300;  ///< Seconds from a round's beginning to the kick-off of its games.
    std::vector<Round> rounds;   ///< Round k is element k - 1.

    void fields(auto& field)
    {
        field("summary", summary);
        field("beginning", beginning);
        field("registers", registers);
        field("houseEntrants", houseEntrants);
        field("minRegister", minRegister);
        field("maxRegister", maxRegister);
        field("registeringFee", registeringFee);
        field("cancelRegisteringFee", cancelRegisteringFee);
        field("totalRound", totalRound);
        field("currentRoundIndex", currentRoundIndex);
        field("roundTime", roundTime);
        field("roundWaitingTime", roundWaitingTime);
        field("rounds", rounds);
    }

    [[nodiscard]] protocol::TournamentStatus status() const
    {
        return static_cast<protocol::TournamentStatus>(summary.status);
    }
    void setBeginning(Time time)
    {
        beginning = time.time_since_epoch();
        summary.beginningTime = isoText(time);
    }

    [[nodiscard]] protocol::Id id() const { return summary.id; }
    [[nodiscard]] std::string conversationId() const { return "tournament-" + summary.id.text(); }

    /// Round `index`, counted from 1, or null.
    Round* round(int index);
    const Round* round(int index) const;
    Round* currentRound() { return currentRoundIndex ? round(*currentRoundIndex) : nullptr; }

    /// The pairing of that id in any round, or null.
    protocol::TournamentMatch* match(const protocol::Id& matchId);

    [[nodiscard]] bool isHouseEntrant(std::string_view username) const;

    /// Moves every time of the tournament and its rounds.
    void moveBy(Duration by);
};

/// The tournaments of the service, which a new data folder starts with.
struct Tournaments {
    static constexpr std::string_view savedAs = "tournaments";

    std::vector<Tournament> all;

    explicit Tournaments(Server& server);

    void fields(auto& field) { field("all", all); }

    Tournament* find(const protocol::Id& id);

    /// The tournament and pairing that a pairing's id names.
    std::pair<Tournament*, protocol::TournamentMatch*> findMatch(const protocol::Id& matchId);
};

inline Tournaments& tournaments(Server& server)
{
    return server.state<Tournaments>();
}

/// Who has the page of a tournament open, by tournament, and who is in its chat room. Neither is saved.
struct Visitors {
    std::map<protocol::Id, std::set<std::string>> ofPage;
    std::map<std::string, std::set<std::string>, std::less<>> ofChat;
};

// The records on the wire, as of now.

[[nodiscard]] protocol::TournamentRound roundRecord(Server& server, const Round& round);
[[nodiscard]] std::vector<protocol::TournamentMatch> matchRecords(Server& server, const Tournament& tournament,
                                                                  int roundIndex);
[[nodiscard]] base::Json detailOf(Server& server, const Tournament& tournament);

/// Standings after round `roundIndex`, from the results known so far, best first.
[[nodiscard]] std::vector<protocol::Standing> standingsAfter(Server& server, const Tournament& tournament,
                                                             int roundIndex);

/// Sends the detail and the current round's pairings to everyone who has the tournament's page open.
void announce(Server& server, const Tournament& tournament);

// The course of a tournament.

/// Adds the next round, beginning then, and pairs it: the first by who is a user, the others by the standings.
/// Byes are decided at once.
Round& pairRound(Server& server, Tournament& tournament, Time beginning);

/// Fills a pairing's result, and tells nobody.
void settle(protocol::TournamentMatch& match, protocol::TournamentMatchResult result, const std::string& winner = {},
            std::optional<int> loseReason = {}, protocol::Id gameId = {});

/// The house player who plays a house entrant's games, looking as he does in the registrations.
chess::HousePlayer& houseEntrant(Server& server, const Tournament& tournament, const std::string& username);

/// Who wins a pairing that the house decides: the same one each time.
const std::string& houseWinner(const protocol::TournamentMatch& match);

/// Closes registration and pairs the first round. Each user meets a house player, and plays second.
void start(Server& server, Tournament& tournament);

/// Decides what is left of the current round and pairs the next.
void nextRound(Server& server, Tournament& tournament);

/// Plays out every round that is left, pays the prizes and tells the first three.
void finish(Server& server, Tournament& tournament);

/// Fills a pairing's result. `winner` is empty for a game that neither won.
void decide(Server& server, Tournament& tournament, protocol::TournamentMatch& match,
            protocol::TournamentMatchResult result, const std::string& winner = {}, std::optional<int> loseReason = {},
            protocol::Id gameId = {});

/// Lets two house players play a pairing out at once, as the history keeps it, and fills its result.
void playOut(Server& server, Tournament& tournament, protocol::TournamentMatch& match);

/// Seeded pairings are decided on paper; this plays the games of those that lack theirs, so that the history can
/// replay them. It is done when somebody first looks, so that a server that nobody asks keeps its history as it was.
void playSeededGames(Server& server, Tournament& tournament);

void addTournamentCourse(Server& server);
void addTournamentGames(Server& server);

}  // namespace local_server::tournaments
