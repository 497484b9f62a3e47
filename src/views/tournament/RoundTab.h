#pragma once

#include "core/TournamentDetailState.h"
#include "views/widget/Lists.h"

namespace views::tournament {

/// The pairings of the selected round, a row each. A tap on a row says which; its owner decides what it does.
class RoundTab : public Group {
public:
    /// Rows drawn with `fadeIn` appear one after the other, until the list is scrolled or has stood a moment.
    RoundTab(const TournamentUtil::DetailState& state, double height, bool fadeIn);

    Signal<std::size_t> rowActed;  ///< The pairing's place in the round.
    Signal<bool> rowSwiped;        ///< True for a swipe to the left, which uncovers the right pane.

    /// Draws the rows again from the state, as many as it now holds, fading them in with `fadeIn`.
    void reloadRows(bool fadeIn = false);

private:
    void drawRows();
    void drawRow(const Row& row);
    [[nodiscard]] bool showsViewers() const;

    const TournamentUtil::DetailState& state_;
    ListView* list_ = nullptr;
    /// The round whose pairings the rows show. While another is chosen and not yet drawn, a tap acts on none.
    int drawnRound_ = 0;
    bool fadeIn_;
    engine::Timer fadeEnd_;

    void fadeFor(bool fadeIn);
};

}  // namespace views::tournament
