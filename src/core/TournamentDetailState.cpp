/*
 * Turns the server's answers about one tournament into what its page shows. The take methods store
 * what came in, mostly by round number, and some return what to redraw or ask for next; the const
 * methods derive the countdown, standings and capacity from that store on request. The selected
 * tab and round follow the tournament's status until a view or takeDetail sets them. Details and
 * round records are kept with the moment they came in, so `now` must come from the same clock in
 * all calls.
 */
#include "core/TournamentDetailState.h"

#include "core/util/Dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace TournamentUtil {

using protocol::TournamentMatch;
using protocol::TournamentMatchStatus;
using protocol::TournamentRoundStatus;
using protocol::TournamentStatus;
using std::chrono::seconds;

namespace {

// Compares as numbers, so a status from the wire that has no enumerator simply matches nothing.
template <class Status>
bool is(int status, Status wanted)
{
    return status == static_cast<int>(wanted);
}

/// A waiting time from the wire, kept to what a countdown can show: broken figures count as none.
seconds wholeSeconds(double figure)
{
    constexpr double longest = std::chrono::duration_cast<seconds>(std::chrono::years{10}).count();
    // The clamp comes before the cast because converting a double beyond the range of int64 is
    // undefined. A figure of 1e300 becomes ten years, 315569520 seconds; NaN and infinity become
    // 0. Negative figures stay negative.
    return std::isfinite(figure) ? seconds(static_cast<std::int64_t>(std::clamp(figure, -longest, longest)))
                                 : seconds{0};
}

bool plays(const TournamentMatch& match, const std::string& username)
{
    return match.firstPlayerUsername == username || match.secondPlayerUsername == username;
}

}  // namespace

DetailState::DetailState(protocol::Id shown, std::string username)
    : shown_(std::move(shown)), username_(std::move(username))
{
}

// takeDetail accepts only the id in `shown_`, so both branches name the same tournament.
const protocol::Id& DetailState::tournamentId() const
{
    return current_ ? current_->id : shown_;
}

DetailOutcome DetailState::takeDetail(const protocol::TournamentDetail& detail, Moment now)
{
    if (detail.id != shown_)
        return {};
    detailAt_ = now;
    DetailOutcome out{.taken = true};
    // The flag is set only when a room is known, so a detail without one leaves the join to a
    // later answer.
    if (!chatJoined_ && detail.conversationId) {
        out.joinChat = detail.conversationId;
        chatJoined_ = true;
    }
    // The old detail is kept aside because the checks below look for what changed between the two.
    std::optional<protocol::TournamentDetail> previous = std::move(current_);
    current_ = detail;

    // The selection is moved in three steps of rising priority: the start selects round 1, a
    // changed number of rounds selects the current one, and a finished tournament selects the last
    // round on the info tab. Each overrides the user's own choice.
    if (previous && previous->status != detail.status && is(previous->status, TournamentStatus::WAITING)) {
        round_ = 1;
        tab_ = DetailTab::ROUND;
    }
    // Going from 2 listed rounds to 3 with a current index of 3 selects round 3.
    if (previous && previous->listRounds && detail.listRounds &&
        previous->listRounds->size() != detail.listRounds->size() && detail.currentRoundIndex) {
        round_ = *detail.currentRoundIndex;
        tab_ = DetailTab::ROUND;
    }
    // Each accepted detail overrides what takeRegistration or takeCancellation set before it.
    registered_ = std::ranges::any_of(detail.registers, [&](const auto& row) { return row.username == username_; });

    // The pairings are asked for only when the detail did not bring them along.
    if (detail.currentRoundIndex) {
        if (detail.currentMatches)
            matches_[*detail.currentRoundIndex] = *detail.currentMatches;
        else
            out.askRound = *detail.currentRoundIndex;
    }
    // Rounds count from 1, so the first record gets index 1. Both maps are cleared and filled
    // together to keep each record beside its arrival time; a detail without a list leaves them as
    // they were.
    if (detail.listRounds) {
        rounds_.clear();
        roundsAt_.clear();
        int index = 0;
        for (const auto& record : *detail.listRounds) {
            rounds_[++index] = record;
            roundsAt_[index] = now;
        }
    }
    if (is(detail.status, TournamentStatus::FINISHED)) {
        // Replaces a request for the current round that was set above, as the outcome has room for
        // one.
        out.askRound = detail.totalRound;
        ranks_[detail.totalRound] = detail.latestRanks;
        round_ = detail.totalRound;
        tab_ = DetailTab::INFO;
    }
    out.rebuildParticipants = !previous || previous->registers.size() != detail.registers.size();
    out.rebuildRanking = !previous;
    out.poll = is(detail.status, TournamentStatus::WAITING);
    return out;
}

RoundRedraw DetailState::takeRound(const protocol::RoundDetail& answer, Moment now)
{
    const int index = answer.roundIndex;
    const auto* before = round(index);
    // Must be worked out before the assignment below, which overwrites the record that `before`
    // points to.
    const bool statusChanged = before && answer.tournamentRound && before->status != answer.tournamentRound->status;
    if (index >= 1 && answer.tournamentRound) {
        rounds_[index] = *answer.tournamentRound;
        roundsAt_[index] = now;
    }
    // Stored even when the round is not on display, so that `matches` can serve it once it is
    // selected.
    matches_[index] = answer.matches;
    if (!current_ || selectedTab() != DetailTab::ROUND || selectedRound() != index)
        return RoundRedraw::NONE;
    // A full redraw of round 2 with 8 pairings makes the next answer with 8 a light one, unless
    // the round's status changed. An answer with 9 is full again.
    if (lastFullRound_ == index && lastFullCount_ == answer.matches.size() && !statusChanged)
        return RoundRedraw::LIGHT;
    lastFullRound_ = index;
    lastFullCount_ = answer.matches.size();
    return RoundRedraw::FULL;
}

bool DetailState::takeRanking(const protocol::RoundRanking& ranking)
{
    // An empty answer does not wipe the rows that are already held.
    if (ranking.ranks.empty())
        return false;
    ranks_[ranking.roundIndex] = ranking.ranks;
    return current_ && ranking.roundIndex == standingsRound();
}

void DetailState::takeRegistration(bool succeeded)
{
    if (succeeded)
        registered_ = true;
}

void DetailState::takeCancellation(bool succeeded)
{
    if (succeeded)
        registered_ = false;
}

BackOutcome DetailState::back(bool paneOpen)
{
    // An open pane takes the first press: the page stays and no chat is left.
    if (paneOpen)
        return {.recentre = true};
    BackOutcome out{.leavePage = true, .openLobby = true};
    if (current_)
        out.leaveChat = current_->conversationId;
    return out;
}

TimerPanel DetailState::timerPanel(Moment now) const
{
    if (!current_)
        return {};
    const auto& detail = *current_;
    // Rounded down to whole seconds: a 90-second wait that came in at 10000 ms has 88 seconds left
    // at 12900 ms.
    const auto since = [now](Moment at) { return std::chrono::floor<seconds>(now - at); };
    const auto positive = [](seconds left) { return std::max(left, seconds{}); };
    if (is(detail.status, TournamentStatus::WAITING))
        return {.kind = TimerCase::WAITING_FOR_START,
                .left = positive(wholeSeconds(detail.totalWaitingTimeInSeconds.value_or(0)) - since(detailAt_)),
                .date = detail.beginningTime};
    if (!is(detail.status, TournamentStatus::INPROGRESS) || !detail.currentRoundIndex)
        return {};
    const int current = *detail.currentRoundIndex;
    const auto* record = round(current);
    if (!record)
        return {};
    const auto found = roundsAt_.find(current);
    const auto elapsed = since(found == roundsAt_.end() ? detailAt_ : found->second);
    if (is(record->status, TournamentRoundStatus::WAITING))
        return {.kind = TimerCase::WAITING_FOR_ROUND,
                .left = positive(wholeSeconds(record->totalWaitingTimeInSeconds.value_or(0)) - elapsed),
                .date = record->beginningTime};
    if (!is(record->status, TournamentRoundStatus::IN_PROGRESS))
        return {};

    const auto stamp = [](const std::optional<std::string>& text) {
        return text ? Util::getTimeStamp(*text) : std::nullopt;
    };
    const auto beginning = stamp(record->beginningTime);
    const auto serverTime = stamp(record->currentTimeFromServer);
    if (!beginning || !serverTime)
        return {};
    // The server's own time is carried forward by the time elapsed here, so a wrong clock on the
    // device does not shift the countdown. With a beginning of 12:00:00, a wait of 300 seconds, a
    // server time of 12:01:00 and 30 seconds elapsed, 210 seconds are left.
    const auto serverNow = *serverTime + elapsed;
    const auto kickOff = *beginning + wholeSeconds(detail.roundWaitingTime);
    if (kickOff <= serverNow) {
        const auto end = stamp(record->plannedEndTime);
        return {.kind = current < detail.totalRound ? TimerCase::NEXT_ROUND : TimerCase::FINISH,
                .left = end ? positive(*end - serverNow) : seconds{}};
    }
    TimerPanel panel{.kind = TimerCase::KICK_OFF, .left = kickOff - serverNow};
    if (!registered_)
        return panel;
    static const std::vector<TournamentMatch> none;
    const auto* listed = matches(current);
    const auto& pairings = listed ? *listed : none;
    const auto bye = [&](const TournamentMatch& match) {
        return !match.secondPlayer && match.firstPlayerUsername == username_;
    };
    const auto done = [&](const TournamentMatch& match) {
        return match.secondPlayer && is(match.status, TournamentMatchStatus::FINISHED) && plays(match, username_);
    };
    // The order decides: a bye wins over a finished game, and only a user with neither is invited
    // to enter.
    if (std::ranges::any_of(pairings, bye))
        panel.own = OwnGame::BYE;
    else if (std::ranges::any_of(pairings, done))
        panel.own = OwnGame::DONE;
    else {
        panel.own = OwnGame::ENTER;
        for (const auto& match : pairings)
            if (match.secondPlayer && plays(match, username_))
                panel.game = &match;
    }
    return panel;
}

// With round 3 waiting or in progress this gives 2. Round 1 has none before it and gives 1, and a
// round without a record counts as played.
int DetailState::standingsRound() const
{
    const int selected = selectedRound();
    const auto* record = round(selected);
    const bool unplayed = record && (is(record->status, TournamentRoundStatus::IN_PROGRESS) ||
                                     is(record->status, TournamentRoundStatus::WAITING));
    return unplayed && selected > 1 ? selected - 1 : selected;
}

std::optional<ResultRows> DetailState::resultRows() const
{
    const int selected = selectedRound();
    // Falls back by one round at most, and reports the round that the rows belong to.
    for (const int shown : {selected, selected - 1})
        if (const auto* rows = ranks(shown))
            return ResultRows{rows, shown};
    return std::nullopt;
}

// The nested player record takes precedence over the separate username field, which serves only
// when the record is absent.
protocol::Role DetailState::roleAt(const TournamentMatch& match) const
{
    const auto name = [](const std::optional<protocol::MatchPlayer>& player, const std::string& otherwise) {
        return player ? player->username : otherwise;
    };
    if (name(match.secondPlayer, match.secondPlayerUsername) == username_)
        return protocol::Role::Host;
    if (name(match.firstPlayer, match.firstPlayerUsername) == username_)
        return protocol::Role::Guest;
    return protocol::Role::Viewer;
}

DetailTab DetailState::selectedTab() const
{
    if (tab_)
        return *tab_;
    return current_ && is(current_->status, TournamentStatus::INPROGRESS) ? DetailTab::ROUND : DetailTab::INFO;
}

// Gives 0, which is no round, while there is neither a selection nor a current index.
int DetailState::selectedRound() const
{
    if (round_)
        return *round_;
    if (!current_)
        return 0;
    if (is(current_->status, TournamentStatus::FINISHED))
        return current_->totalRound;
    return current_->currentRoundIndex.value_or(0);
}

bool DetailState::showsTopPanel() const
{
    if (selectedTab() == DetailTab::INFO)
        return true;
    // An absent current index equals no number, so the panel stays hidden even when the selected
    // round is 0.
    return current_ && is(current_->status, TournamentStatus::INPROGRESS) &&
           current_->currentRoundIndex == selectedRound();
}

// With bounds of 8 and 16, 5 registrants give 8, 10 give 12 and 15 give 16. The sum is taken in 64
// bits so that it cannot overflow.
int DetailState::capacity() const
{
    if (!current_)
        return 0;
    const int n = static_cast<int>(current_->registers.size());
    if (n < current_->minRegister)
        return current_->minRegister;
    if (std::int64_t{n} + 2 <= current_->maxRegister)
        return n + 2;
    return current_->maxRegister;
}

const std::vector<protocol::TournamentMatch>* DetailState::matches(int round) const
{
    const auto found = matches_.find(round);
    return found == matches_.end() ? nullptr : &found->second;
}

const std::vector<protocol::Standing>* DetailState::ranks(int round) const
{
    const auto found = ranks_.find(round);
    return found == ranks_.end() ? nullptr : &found->second;
}

const protocol::TournamentRound* DetailState::round(int index) const
{
    const auto found = rounds_.find(index);
    return found == rounds_.end() ? nullptr : &found->second;
}

}  // namespace TournamentUtil
