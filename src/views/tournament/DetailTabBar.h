#pragma once

#include "core/TournamentDetailState.h"
#include "views/Kit.h"

namespace views {
class Combobox;
}

namespace views::tournament {

/// The bar above a tournament's page: the round chooser on the left, the information tab on the right. A tap on the
/// chooser from the information tab only asks for the round tab; its owner then builds the bar anew.
class DetailTabBar : public Group {
public:
    static constexpr double height = 30;

    explicit DetailTabBar(const TournamentUtil::DetailState& state);

    Signal<TournamentUtil::DetailTab> changeTab;
    Signal<int> roundChosen;  ///< From 1, also the round already shown.

private:
    void addInformationTab(bool active);
    void addRoundChooser(bool active);

    const TournamentUtil::DetailState& state_;
    Combobox* rounds_ = nullptr;
};

/// The chooser's entries: one a round, or the single entry of a tournament that has not started.
[[nodiscard]] std::vector<std::string> roundEntries(const TournamentUtil::DetailState& state);

}  // namespace views::tournament
