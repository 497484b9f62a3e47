#pragma once

#include "protocol/Tournaments.h"
#include "views/widget/Lists.h"

namespace views::tournament {

/// The standings after a round, over the whole screen, in two pages of figures that a sideways swipe on the rows
/// turns. It only says when its close button was tapped; its owner removes it.
class TournamentResultDialog : public Group {
public:
    TournamentResultDialog(std::vector<protocol::Standing> rows, int round, int totalRound);

    Signal<> closed;

    [[nodiscard]] int page() const { return page_; }

private:
    void renderHeader();
    void renderSliderIcon();
    void drawRow(const Row& row);
    void turnTo(int page);

    std::vector<protocol::Standing> rows_;
    int page_ = 1;
    Group* header_ = nullptr;
    Handle<Image> slider_;
    ListView* tableView_ = nullptr;
};

}  // namespace views::tournament
