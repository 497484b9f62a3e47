#pragma once

#include "protocol/TournamentStates.h"
#include "protocol/Tournaments.h"

#include <map>

/// What a tournament's page holds and decides: the records it was sent, the selected tab and round, whether the user
/// is registered, and which areas an answer makes stale. The page's views only draw what this holds.
namespace TournamentUtil {

enum class DetailTab : int { INFO = 1, ROUND = 2 };

/// What the page must do after a detail answer.
struct DetailOutcome {
    bool taken = false;                   ///< False for a detail of another tournament: nothing else is set.
    std::optional<std::string> joinChat;  ///< The chat room to join, once a visit.
    std::optional<int> askRound;          ///< A round whose pairings to ask for.
    bool rebuildParticipants = false;
    bool rebuildRanking = false;
    bool poll = false;  ///< Arm the next poll; false cancels a pending one.
};

/// What the page must do after a round's pairings came in.
enum class RoundRedraw { NONE, LIGHT, FULL };

/// The messages that the back button sends and whether the page is left.
struct BackOutcome {
    bool leavePage = false;
    std::optional<std::string> leaveChat;
    bool recentre = false;
    bool openLobby = false;
};

class DetailState {
public:
    DetailState(protocol::Id shown, std::string username);

    /// The tournament to ask for: the one held, or the one the page was opened for.
    [[nodiscard]] const protocol::Id& tournamentId() const;

    DetailOutcome takeDetail(const protocol::TournamentDetail& detail);
    RoundRedraw takeRound(const protocol::RoundDetail& round);
    /// True when the ranking pane must be drawn again: its own round came in with rows.
    bool takeRanking(const protocol::RoundRanking& ranking);
    void takeRegistration(bool succeeded);
    void takeCancellation(bool succeeded);
    BackOutcome back(bool paneOpen);

    void selectTab(DetailTab tab) { tab_ = tab; }
    void selectRound(int round) { round_ = round; }

    [[nodiscard]] const protocol::TournamentDetail* detail() const { return current_ ? &*current_ : nullptr; }
    [[nodiscard]] bool registered() const { return registered_; }
    [[nodiscard]] DetailTab selectedTab() const;
    [[nodiscard]] int selectedRound() const;
    [[nodiscard]] bool showsTopPanel() const;
    /// The registrants that the page counts against: the next two places while there is room, else a bound.
    [[nodiscard]] int capacity() const;

    [[nodiscard]] const std::vector<protocol::TournamentMatch>* matches(int round) const;
    [[nodiscard]] const std::vector<protocol::Standing>* ranks(int round) const;
    [[nodiscard]] const protocol::TournamentRound* round(int round) const;

private:
    protocol::Id shown_;
    std::string username_;
    std::optional<protocol::TournamentDetail> current_;
    std::vector<protocol::TournamentRound> rounds_;
    std::map<int, std::vector<protocol::TournamentMatch>> matches_;
    std::map<int, std::vector<protocol::Standing>> ranks_;
    std::optional<DetailTab> tab_;
    std::optional<int> round_;
    std::optional<int> lastFullRound_;
    std::optional<std::size_t> lastFullCount_;
    bool registered_ = false;
    bool chatJoined_ = false;
};

}  // namespace TournamentUtil
