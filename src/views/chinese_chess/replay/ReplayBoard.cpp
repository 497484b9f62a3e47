/*
 * Plays one step of a replay: `show` rebuilds the position before the move and slides the moving
 * piece, and `arrive` then settles the result on the target square. `pictures_` holds a handle for
 * the piece on each square and has to follow every change. The game is captured by reference for
 * the slide, so it must still exist when the slide ends.
 */
#include "views/chinese_chess/replay/ReplayBoard.h"

#include "views/Controls.h"
#include "views/chinese_chess/Objects.h"

namespace views::chess {

using namespace rules::chess;
using Constants::RowWidth;

namespace {

constexpr auto moveTime = 200ms;

}  // namespace

ReplayBoard::ReplayBoard()
{
    addBoardPicture(*this);
    // Added before any pieces, so they are drawn over it.
    departure_ = &addImage(Util::getChineseChessPath() + "old_step_2.png", {RowWidth, RowWidth}, {});
    departure_->setVisible(false);
}

void ReplayBoard::place(const ReplayGame& game, const Piece& piece, Square square)
{
    // Squares count from 1 and the array from 0: row 1, column 1 is `pictures_[0][0]`.
    auto& picture = pictures_[square.row - 1][square.col - 1];
    picture.remove();
    picture = create(*pieces_, artworkOf(game.viewpoint().seatOf(piece.side), game.myPlayer), piece, square);
}

void ReplayBoard::show(const ReplayGame& game, int number)
{
    if (pieces_)
        pieces_->removeSelf();
    pieces_ = &addGroup();
    isAnimating_ = false;

    const Grid& position = game.positionBefore(number);
    for (const Square square : allSquares) {
        if (position[square])
            place(game, *position[square], square);
    }

    const ReplayStep& step = game.step(number);
    // A step without squares shows its position only, with no marker and no slide.
    departure_->setVisible(step.squares.has_value());
    if (!step.squares)
        return;
    const auto [from, to] = *step.squares;
    const auto origin = centerOf(from);
    departure_->setPosition(origin);
    auto& mover = pictures_[from.row - 1][from.col - 1];
    if (!mover)
        return;
    // Lets the piece pass over the others on its way.
    mover->toFront();
    isAnimating_ = true;
    const auto target = centerOf(to);
    engine::tween(*mover, {.time = moveTime, .x = target.x, .y = target.y},
                  [this, &game, number] { arrive(game, number); });
}

/// A capture stays on its square until the piece that takes it arrives.
void ReplayBoard::arrive(const ReplayGame& game, int number)
{
    isAnimating_ = false;
    const ReplayStep& step = game.step(number);
    const auto [from, to] = *step.squares;
    pictures_[to.row - 1][to.col - 1].remove();
    auto piece = *game.positionBefore(number)[from];
    // Moves the handle along with the piece and empties the old slot. This has to come before
    // `place`, which removes whatever picture the target slot holds, here the hidden face.
    pictures_[to.row - 1][to.col - 1] = std::exchange(pictures_[from.row - 1][from.col - 1], {});
    if (step.revealed) {
        piece.kind = *step.revealed;
        piece.hidden = false;
        place(game, piece, to);
    }
}

}  // namespace views::chess
