/*
 * Maps pieces, seats and squares to picture paths and board coordinates, and touches back to
 * squares. `centerOf` and `squareAt` are inverses over one grid, so a picture stands where a touch
 * on it is looked up.
 */
#include "views/chinese_chess/Objects.h"

#include "core/util/Assets.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"

#include <cmath>

namespace views::chess {

using Constants::BOARD_IMG_HEIGHT, Constants::BOARD_IMG_WIDTH, Constants::BOARD_IMG_X, Constants::BOARD_IMG_Y;
using Constants::BoardX, Constants::BoardY, Constants::RowWidth;
using namespace rules::chess;

std::string pictureName(Artwork artwork, std::optional<Kind> kind)
{
    return std::string(artwork == Artwork::Red ? "red" : "blue").append(kind ? wordOf(*kind) : "hidden") + ".png";
}

std::string picturePath(const Captured& captured)
{
    return Util::getChineseChessPath() + pictureName(artworkOf(captured.owner), captured.kind);
}

Point centerOf(Square square)
{
    // Squares count from 1, so row 1, column 1 lies exactly on `BoardX`, `BoardY`. The column runs
    // along x and the row along y.
    return {BoardX + RowWidth * (square.col - 1), BoardY + RowWidth * (square.row - 1)};
}

std::optional<Square> squareAt(Point point)
{
    const auto nearestLine = [](double distance) {
        return static_cast<int>(std::floor(distance / RowWidth + 0.5)) + 1;
    };
    const Square square{nearestLine(point.y - BoardY), nearestLine(point.x - BoardX)};
    return legalPosition(square) ? std::optional(square) : std::nullopt;
}

namespace {

std::string boardPicture()
{
    return Util::getChineseChessPath() + "board.png";
}

}  // namespace

Image& addBoardPicture(Group& layer)
{
    return layer.addImage(boardPicture(), {BOARD_IMG_WIDTH, BOARD_IMG_HEIGHT}, {BOARD_IMG_X, BOARD_IMG_Y},
                          anchor::TopLeft);
}

void prepareBoardPicture()
{
    // Path and size must stay equal to those in `addBoardPicture`, or the picture made ahead is
    // not the one shown.
    engine::runtime().pictures().prepare(boardPicture(), {BOARD_IMG_WIDTH, BOARD_IMG_HEIGHT});
}

Image& create(Group& layer, Artwork artwork, const Piece& piece, Square square)
{
    // A face-down piece still knows its kind; dropping it here selects the "hidden" picture.
    const bool showsFace = !piece.hidden || piece.kind == Kind::General;
    const auto name = pictureName(artwork, showsFace ? std::optional(piece.kind) : std::nullopt);
    return layer.addImage(Util::getChineseChessPath() + name, {RowWidth, RowWidth}, centerOf(square));
}

}  // namespace views::chess
