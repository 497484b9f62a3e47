#pragma once

#include "rules/chess/Piece.h"
#include "rules/chess/Square.h"

#include <array>
#include <optional>
#include <utility>

namespace rules::chess {

/// Every square, row by row from the top left.
inline constexpr auto allSquares = [] {
    std::array<Square, std::size_t{rowCount} * colCount> squares;
    for (int i = 0; i < rowCount * colCount; ++i)
        squares[i] = {i / colCount + 1, i % colCount + 1};
    return squares;
}();

/// The pieces on a board. It knows no rule, and takes only squares that lie on the board.
class Grid {
public:
    using Cell = std::optional<Piece>;

    explicit Grid(Variant variant = Variant::Normal) : variant_(variant) {}

    Variant variant() const { return variant_; }

    const Cell& operator[](Square square) const { return cells_[square.row - 1][square.col - 1]; }
    Cell& operator[](Square square) { return cells_[square.row - 1][square.col - 1]; }

    /// Moves a piece and returns what it captured.
    Cell make(Move move) { return std::exchange((*this)[move.to], std::exchange((*this)[move.from], Cell{})); }

    void unmake(Move move, const Cell& captured) { (*this)[move.from] = std::exchange((*this)[move.to], captured); }

    [[nodiscard]] Grid after(Move move) const
    {
        Grid scratch = *this;
        scratch.make(move);
        return scratch;
    }

    bool operator==(const Grid&) const = default;

private:
    std::array<std::array<Cell, colCount>, rowCount> cells_{};
    Variant variant_;
};

}  // namespace rules::chess
