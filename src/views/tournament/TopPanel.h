#pragma once

#include "core/TournamentDetailState.h"
#include "views/Kit.h"

namespace views::tournament {

/// The band between a tournament's tabs and their content: the podium once it is finished, otherwise what it or its
/// current round waits for, with a countdown and, while games may be entered, the user's way into their own.
class TopPanel : public Group {
public:
    static constexpr double height = 140;

    TopPanel(const TournamentUtil::DetailState& state, TournamentUtil::Moment now);

    Signal<> enterGame;  ///< The user's own game; the state names it.

private:
    void renderTimer(const TournamentUtil::TimerPanel& panel);
    void renderPodium(const std::vector<protocol::Standing>& ranks);
    void addLine(double y, const std::string& text, const std::optional<std::string>& date, Color color);

    const TournamentUtil::DetailState& state_;
};

}  // namespace views::tournament
