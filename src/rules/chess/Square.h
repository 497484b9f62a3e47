#pragma once

namespace rules::chess {

inline constexpr int rowCount = 10;
inline constexpr int colCount = 9;

/// A square of a board as it is drawn: rows 1 to 10 from the top, columns 1 to 9 from the left.
struct Square {
    int row = 0;
    int col = 0;

    bool operator==(const Square&) const = default;
};

/// A square as the host's board numbers it, which is how the wire does. `Viewpoint` turns one into a `Square`.
struct HostSquare {
    int row = 0;
    int col = 0;

    bool operator==(const HostSquare&) const = default;
};

struct Move {
    Square from;
    Square to;

    bool operator==(const Move&) const = default;
};

struct HostMove {
    HostSquare from;
    HostSquare to;

    bool operator==(const HostMove&) const = default;
};

/// Whether the square, of either kind, lies on the board.
constexpr bool legalPosition(auto square)
{
    return square.row >= 1 && square.row <= rowCount && square.col >= 1 && square.col <= colCount;
}

/// The same square seen from across the table.
constexpr Square turned(Square square)
{
    return {rowCount + 1 - square.row, colCount + 1 - square.col};
}

}  // namespace rules::chess
