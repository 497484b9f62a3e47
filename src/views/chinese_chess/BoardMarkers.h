#pragma once

#include "engine/Group.h"
#include "rules/chess/Square.h"

#include <string>
#include <vector>

namespace views::chess {

/// The layer of a board that lies over the pieces: the selection with its hint dots, the last move and the check mark.
class BoardMarkers : public engine::Group {
public:
    BoardMarkers();

    void showSelection(rules::chess::Square selected, const std::vector<rules::chess::Square>& hints);
    void hideSelection();

    void showLastMove(rules::chess::Move move);

    /// The mark fades in over and over until it is hidden.
    void showCheck(rules::chess::Square general);
    void hideCheck();
    [[nodiscard]] bool isShowingCheck() const;

private:
    engine::Image& addMarker(const char* name, double side);
    void blink();

    std::string folder_;  ///< Of the artwork set that the board was made with.
    engine::Image& lastFrom_;
    engine::Image& lastTo_;
    engine::Image& selected_;
    engine::Image& check_;
    std::vector<engine::Image*> dots_;
    int blinkFrame_ = 0;
};

}  // namespace views::chess
