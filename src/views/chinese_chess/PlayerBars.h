#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"
#include "views/chinese_chess/Table.h"

namespace views {
class ActionBar;
}

namespace views::chess {

class SidePanels;

/// The bars along the top and the bottom edge that show the two players, and their wins at this table.
class PlayerBars : public Group {
public:
    PlayerBars(SidePanels& panels, const RoomSignal& events);

    void showTop(const Player& player, int winCount);
    void showBottom(const Player& player, int winCount);

    /// Empty until there is a bottom player.
    [[nodiscard]] ActionBar* bottomActionBar() const { return bottom_.bar; }

private:
    struct Seat {
        double barBottom = 0;
        double stripMiddle = 0;
        ActionBar* bar = nullptr;
        Handle<Group> wins;
    };

    void show(Seat& seat, const Player& player, int winCount);
    void addExitButton();

    SidePanels& panels_;
    const RoomSignal& events_;
    Seat top_;
    Seat bottom_;
};

}  // namespace views::chess
