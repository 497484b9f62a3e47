/*
 * Translates between moves on the drawn board and the short form that travels, which counts rows
 * and columns from the mover's point of view. Encoding and decoding mirror each other, and
 * decoding needs the piece's kind because the form leaves out part of the distance. A decoded
 * square is only known to lie on the board; whether the piece may go there is for the caller to
 * test.
 */
#include "rules/chess/Notation.h"

#include <cstdlib>

namespace rules::chess {
namespace {

/// Turns a column of the board into one counted from the side's left, and back.
int ownColumn(int col, Side side)
{
    // For the top side column 3 becomes 7, and 7 becomes 3 again.
    return side == Side::Bottom ? col : colCount + 1 - col;
}

std::optional<Square> targetOf(const Piece& piece, Square from, Notation notation)
{
    const int col = ownColumn(notation.move, piece.side);
    const int step = notation.direction == Direction::Forward ? forward(piece.side) : -forward(piece.side);
    const bool sideways = notation.direction == Direction::Sideways;

    switch (piece.kind) {
    case Kind::Advisor: return Square{from.row + step, col};
    case Kind::Elephant: return Square{from.row + 2 * step, col};
    case Kind::Horse:
        if (sideways)
            return std::nullopt;
        // One column across means two rows, and any other distance is read as one row.
        return Square{from.row + (std::abs(col - from.col) == 1 ? 2 : 1) * step, col};
    default: return sideways ? Square{from.row, col} : Square{from.row + notation.move * step, from.col};
    }
}

}  // namespace

Notation encodeStep(const Piece& piece, Move move)
{
    // Positive towards the enemy for either side. A bottom horse going from row 10, column 2 to
    // row 8, column 3 has an advance of 2 and is written as forward, 3.
    const int advance = (move.to.row - move.from.row) * forward(piece.side);
    return {.direction = advance > 0   ? Direction::Forward
                         : advance < 0 ? Direction::Backward
                                       : Direction::Sideways,
            .move = move.to.col == move.from.col ? std::abs(advance) : ownColumn(move.to.col, piece.side)};
}

std::optional<Square> decodeStep(const Piece& piece, Square from, Notation notation)
{
    // Nine is also the longest move along a column of ten rows, so one range fits both meanings of
    // the number.
    if (notation.move < 1 || notation.move > colCount)
        return std::nullopt;
    const auto target = targetOf(piece, from, notation);
    return target && legalPosition(*target) ? target : std::nullopt;
}

}  // namespace rules::chess
