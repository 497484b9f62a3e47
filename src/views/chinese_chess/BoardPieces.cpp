/*
 * Holds one picture handle per square and reads the grid only while being built. Afterwards the
 * caller must pass on each change through `put` or `slide`.
 */
#include "views/chinese_chess/BoardPieces.h"

#include "views/chinese_chess/Objects.h"

namespace views::chess {

using namespace rules::chess;

BoardPieces::BoardPieces(const Grid& grid, Viewpoint viewpoint) : viewpoint_(viewpoint)
{
    for (const Square square : allSquares)
        if (grid[square])
            put(*grid[square], square);
}

void BoardPieces::put(const Piece& piece, Square square)
{
    pictureOn(square).remove();
    pictureOn(square) = create(*this, artworkOf(viewpoint_.seatOf(piece.side)), piece, square);
}

void BoardPieces::slide(Move move, Duration time, std::function<void()> onArrival)
{
    auto& mover = pictureOn(move.to);
    mover.remove();
    // Emptying the old square's handle keeps a later `put` there from removing the moved picture.
    // The starting square must hold one.
    mover = std::exchange(pictureOn(move.from), {});
    mover->toFront();

    const auto [x, y] = centerOf(move.to);
    engine::tween(*mover, {.time = time, .x = x, .y = y}, std::move(onArrival));
}

Handle<Image>& BoardPieces::pictureOn(Square square)
{
    // Rows and columns count from 1, so square (1, 1) is `pictures_[0][0]`.
    return pictures_[square.row - 1][square.col - 1];
}

}  // namespace views::chess
