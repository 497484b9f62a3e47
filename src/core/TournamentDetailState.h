#pragma once

#include "protocol/Role.h"
#include "protocol/TournamentStates.h"
#include "protocol/Tournaments.h"

#include <chrono>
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

/// What the countdown panel above the tabs says.
enum class TimerCase {
    NONE,               ///< The background alone.
    WAITING_FOR_START,  ///< Of the tournament.
    WAITING_FOR_ROUND,  ///< The current round has not begun.
    KICK_OFF,           ///< The current round's games may be entered.
    NEXT_ROUND,         ///< The current round is played; another follows.
    FINISH,             ///< The last round is played.
};

/// The line under the countdown of a registered user while games may be entered.
enum class OwnGame { NONE, BYE, DONE, ENTER };

struct TimerPanel {
    TimerCase kind = TimerCase::NONE;
    std::chrono::seconds left{};
    std::optional<std::string> date;  ///< The beginning that the top line names, as the server wrote it.
    OwnGame own = OwnGame::NONE;
    const protocol::TournamentMatch* game = nullptr;  ///< For ENTER: the pairing to join.
};

/// The standings that the result button shows, and of which round.
struct ResultRows {
    const std::vector<protocol::Standing>* rows;
    int round;
};

/// The moments at which records came in, on the app's clock.
using Moment = std::chrono::milliseconds;

class DetailState {
public:
    DetailState(protocol::Id shown, std::string username);

    /// The tournament to ask for: the one held, or the one the page was opened for.
    [[nodiscard]] const protocol::Id& tournamentId() const;

    DetailOutcome takeDetail(const protocol::TournamentDetail& detail, Moment now = {});
    RoundRedraw takeRound(const protocol::RoundDetail& round, Moment now = {});
    /// True when the ranking pane must be drawn again: its own round came in with rows.
    bool takeRanking(const protocol::RoundRanking& ranking);
    void takeRegistration(bool succeeded);
    void takeCancellation(bool succeeded);
    BackOutcome back(bool paneOpen);

    /// What the countdown says at `now`: the servers' figures less the time since their record came in.
    [[nodiscard]] TimerPanel timerPanel(Moment now) const;
    /// The round whose standings the ranking pane shows: the one before a selected round that is not played yet.
    [[nodiscard]] int standingsRound() const;
    [[nodiscard]] std::optional<ResultRows> resultRows() const;
    /// The user's place at a pairing's table: the second player hosts.
    [[nodiscard]] protocol::Role roleAt(const protocol::TournamentMatch& match) const;
    [[nodiscard]] const std::string& username() const { return username_; }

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
    std::map<int, protocol::TournamentRound> rounds_;  ///< By index; a round without a record is absent.
    std::map<int, Moment> roundsAt_;                   ///< When each round's record came in.
    Moment detailAt_{};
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
