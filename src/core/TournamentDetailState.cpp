#include "core/TournamentDetailState.h"

#include <algorithm>

namespace TournamentUtil {

using protocol::TournamentStatus;

namespace {

bool is(int status, TournamentStatus wanted)
{
    return status == static_cast<int>(wanted);
}

}  // namespace

DetailState::DetailState(protocol::Id shown, std::string username)
    : shown_(std::move(shown)), username_(std::move(username))
{
}

const protocol::Id& DetailState::tournamentId() const
{
    return current_ ? current_->id : shown_;
}

DetailOutcome DetailState::takeDetail(const protocol::TournamentDetail& detail)
{
    if (detail.id != shown_)
        return {};
    DetailOutcome out{.taken = true};
    if (!chatJoined_ && detail.conversationId) {
        out.joinChat = detail.conversationId;
        chatJoined_ = true;
    }
    std::optional<protocol::TournamentDetail> previous = std::move(current_);
    current_ = detail;

    if (previous && previous->status != detail.status && is(previous->status, TournamentStatus::WAITING)) {
        round_ = 1;
        tab_ = DetailTab::ROUND;
    }
    if (previous && previous->listRounds && detail.listRounds &&
        previous->listRounds->size() != detail.listRounds->size() && detail.currentRoundIndex) {
        round_ = *detail.currentRoundIndex;
        tab_ = DetailTab::ROUND;
    }
    registered_ = std::ranges::any_of(detail.registers, [&](const auto& row) { return row.username == username_; });

    if (detail.currentRoundIndex) {
        if (detail.currentMatches)
            matches_[*detail.currentRoundIndex] = *detail.currentMatches;
        else
            out.askRound = *detail.currentRoundIndex;
    }
    if (detail.listRounds)
        rounds_ = *detail.listRounds;
    if (is(detail.status, TournamentStatus::FINISHED)) {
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

RoundRedraw DetailState::takeRound(const protocol::RoundDetail& answer)
{
    const int index = answer.roundIndex;
    if (index >= 1 && answer.tournamentRound) {
        if (rounds_.size() < static_cast<std::size_t>(index))
            rounds_.resize(static_cast<std::size_t>(index));
        rounds_[static_cast<std::size_t>(index) - 1] = *answer.tournamentRound;
    }
    matches_[index] = answer.matches;
    if (!current_ || selectedTab() != DetailTab::ROUND || selectedRound() != index)
        return RoundRedraw::NONE;
    if (lastFullRound_ == index && lastFullCount_ == answer.matches.size())
        return RoundRedraw::LIGHT;
    lastFullRound_ = index;
    lastFullCount_ = answer.matches.size();
    return RoundRedraw::FULL;
}

bool DetailState::takeRanking(const protocol::RoundRanking& ranking)
{
    if (ranking.ranks.empty())
        return false;
    ranks_[ranking.roundIndex] = ranking.ranks;
    return current_ && ranking.roundIndex == selectedRound();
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
    if (paneOpen)
        return {.recentre = true};
    BackOutcome out{.leavePage = true, .openLobby = true};
    if (current_)
        out.leaveChat = current_->conversationId;
    return out;
}

DetailTab DetailState::selectedTab() const
{
    if (tab_)
        return *tab_;
    return current_ && is(current_->status, TournamentStatus::INPROGRESS) ? DetailTab::ROUND : DetailTab::INFO;
}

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
    return current_ && is(current_->status, TournamentStatus::INPROGRESS) &&
           current_->currentRoundIndex == selectedRound();
}

int DetailState::capacity() const
{
    if (!current_)
        return 0;
    const int n = static_cast<int>(current_->registers.size());
    if (n < current_->minRegister)
        return current_->minRegister;
    if (n <= current_->maxRegister - 2)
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
    if (index < 1 || static_cast<std::size_t>(index) > rounds_.size())
        return nullptr;
    return &rounds_[static_cast<std::size_t>(index) - 1];
}

}  // namespace TournamentUtil
