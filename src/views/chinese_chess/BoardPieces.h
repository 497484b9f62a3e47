#pragma once

#include "rules/chess/Grid.h"
#include "rules/chess/Viewpoint.h"
#include "views/Kit.h"

namespace views::chess {

/// The layer of a board that holds the pictures of its pieces.
class BoardPieces : public Group {
public:
    BoardPieces(const rules::chess::Grid& grid, rules::chess::Viewpoint viewpoint);

    /// Shows the piece on the square, in place of whatever was there.
    void put(const rules::chess::Piece& piece, rules::chess::Square square);

    /// A piece on the target goes at once.
    void slide(rules::chess::Move move, Duration time, std::function<void()> onArrival);

private:
    Handle<Image>& pictureOn(rules::chess::Square square);

    rules::chess::Viewpoint viewpoint_;
    Handle<Image> pictures_[rules::chess::rowCount][rules::chess::colCount];
};

}  // namespace views::chess
