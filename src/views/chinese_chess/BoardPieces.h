#pragma once

#include "engine/Group.h"
#include "rules/chess/Grid.h"
#include "rules/chess/Viewpoint.h"

namespace views::chess {

/// The layer of a board that holds the pictures of its pieces.
class BoardPieces : public engine::Group {
public:
    BoardPieces(const rules::chess::Grid& grid, rules::chess::Viewpoint viewpoint);

    /// Shows the piece on the square, in place of whatever was there.
    void put(const rules::chess::Piece& piece, rules::chess::Square square);

    /// A piece on the target goes at once.
    void slide(rules::chess::Move move, engine::Duration time, std::function<void()> onArrival);

private:
    base::Handle<engine::Image>& pictureOn(rules::chess::Square square);

    rules::chess::Viewpoint viewpoint_;
    base::Handle<engine::Image> pictures_[rules::chess::rowCount][rules::chess::colCount];
};

}  // namespace views::chess
