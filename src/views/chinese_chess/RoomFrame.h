#pragma once

#include "engine/Group.h"

namespace views::chess {

class SidePanels;

/// The dark ground around the board, the hints at the edges that a swipe may start there, and the two red bars that
/// warn of the clock.
class RoomFrame : public engine::Group {
public:
    explicit RoomFrame(SidePanels& panels);

    void showTimeout(bool isLit) { timeoutBars_.setVisible(isLit); }

private:
    engine::Group& timeoutBars_;
};

}  // namespace views::chess
