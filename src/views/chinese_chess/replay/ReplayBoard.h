#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/replay/ReplayGame.h"

namespace views::chess {

/// The board of a replay: the position before a step, and the step's move played on it.
class ReplayBoard : public Group {
public:
    ReplayBoard();

    /// Ends the move in flight, without its arrival, and plays the step's move from the position before it.
    void show(const ReplayGame& game, int step);

    /// A piece is on its way, and the controls wait for it.
    [[nodiscard]] bool isAnimating() const { return isAnimating_; }

    /// Lets the controls act before the piece in flight has arrived; it still arrives.
    void stopHoldingControls() { isAnimating_ = false; }

private:
    void place(const ReplayGame& game, const rules::chess::Piece& piece, rules::chess::Square square);
    void arrive(const ReplayGame& game, int number);

    Image* departure_ = nullptr;
    Group* pieces_ = nullptr;
    Handle<Image> pictures_[rules::chess::rowCount][rules::chess::colCount];
    bool isAnimating_ = false;
};

}  // namespace views::chess
