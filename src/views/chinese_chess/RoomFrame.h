#pragma once

#include "views/Kit.h"

namespace views::chess {

class SidePanels;

/// The dark ground around the board, the hints at the edges that a swipe may start there, and the two red bars that
/// warn of the clock.
class RoomFrame : public Group {
public:
    explicit RoomFrame(SidePanels& panels);

    void showTimeout(bool isLit) { timeoutBars_.setVisible(isLit); }

private:
    Group& timeoutBars_;
};

}  // namespace views::chess
