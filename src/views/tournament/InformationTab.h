#pragma once

#include "core/TournamentDetailState.h"
#include "views/Kit.h"

namespace views::tournament {

/// A tournament's name, rules and registrants, the buttons that its status offers, and below them a list of its
/// note, prizes and schedule. It says which button was tapped; its owner asks and sends.
class InformationTab : public Group {
public:
    enum class Action { SHARE, SHARE_RESULT, SEE_RESULT, REGISTER, CANCEL };

    InformationTab(const TournamentUtil::DetailState& state, double height);

    Signal<Action> acted;

private:
    double renderHead();
    void renderButtons(double y);
    void renderList(double top, double height);

    const TournamentUtil::DetailState& state_;
};

/// A prize as the list shows it: how many, which one and its Ruby, and any bonus.
[[nodiscard]] std::string prizeText(const protocol::Award& award);

/// The number of local days on which the blocks of a long tournament begin.
[[nodiscard]] int scheduledDays(const std::vector<protocol::PlannedRounds>& blocks);

}  // namespace views::tournament
