#pragma once

#include "rules/chess/Square.h"
#include "views/Kit.h"

#include <string>
#include <vector>

namespace views::chess {

/// The layer of a board that lies over the pieces: the selection with its hint dots, the last move and the check mark.
class BoardMarkers : public Group {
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
    Image& addMarker(const char* name, double side);
    void blink();

    std::string folder_;  ///< Of the artwork set that the board was made with.
    Image& lastFrom_;
    Image& lastTo_;
    Image& selected_;
    Image& check_;
    std::vector<Image*> dots_;
    int blinkFrame_ = 0;
};

}  // namespace views::chess
