#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rules::caro {

inline constexpr int colCount = 15;
inline constexpr int rowCount = 15;
inline constexpr int cellCount = colCount * rowCount;

/// The length of a winning line: a longer one wins nothing.
inline constexpr int winLength = 5;

/// How many columns and rows the opening zone reaches from the first stone.
inline constexpr int blockReach = 3;

/// A cell as the board is drawn: columns 1 to 15 from the left, rows 1 to 15 from the top.
struct Cell {
    int col = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

constexpr bool onBoard(Cell cell)
{
    return cell.col >= 1 && cell.col <= colCount && cell.row >= 1 && cell.row <= rowCount;
}

/// The wire counts from 0, the row first. A place off the board gives a cell off the board.
constexpr Cell cellOfWire(int x, int y)
{
    if (x < 0 || x >= rowCount || y < 0 || y >= colCount)
        return {};
    return {y + 1, x + 1};
}

enum class Mark : std::uint8_t { X, O };

constexpr Mark other(Mark mark)
{
    return mark == Mark::X ? Mark::O : Mark::X;
}

/// The directions of a winning line, in the order in which they are tried.
enum class Line : std::uint8_t {
    Vertical,
    Horizontal,
    FallingRight,  ///< From the top left to the bottom right.
    RisingRight,   ///< From the bottom left to the top right.
};

struct Five {
    Line line;
    Cell middle;  ///< The third stone of the five.

    bool operator==(const Five&) const = default;
};

/// Why a stone may not go on a cell.
enum class Refusal : std::uint8_t {
    Taken,    ///< Or off the board.
    Opening,  ///< Within the zone of the first stone while the board holds two.
};

/// The stones of one side, in the order they were played.
struct Side {
    Mark mark = Mark::X;
    std::vector<Cell> stones;
};

/// A Caro board and its rules. Whose turn it is, and who wins by time, is the table's business.
class Game {
public:
    Game() = default;

    /// Puts back a game in play. A cell off the board or taken already is skipped. The stones are not tested for
    /// five. With one stone on the board, it centres the opening zone; with one of each side, the first stone of the
    /// side to move does, and the zone is marked at once.
    Game(const Side& host, const Side& guest, Mark toMove);

    [[nodiscard]] const std::optional<Mark>& operator[](Cell cell) const { return cells_[indexOf(cell)]; }

    [[nodiscard]] int stoneCount() const { return stoneCount_; }
    [[nodiscard]] bool isFull() const { return stoneCount_ == cellCount; }

    /// Nothing when a stone may go there.
    [[nodiscard]] std::optional<Refusal> refusalAt(Cell cell) const;

    /// The empty cells of the opening zone, which take no stone while the board holds two. Empty from the third on.
    [[nodiscard]] const std::vector<Cell>& blocked() const { return blocked_; }

    /// The first stone, while it still may centre the zone.
    [[nodiscard]] const std::optional<Cell>& zoneCentre() const { return zoneCentre_; }

    /// Plays a stone that `refusalAt` allows, and tells whether it made five.
    std::optional<Five> place(Cell cell, Mark mark);

    /// Whether the stone on the cell is part of a line of exactly five that is not closed at both ends.
    [[nodiscard]] std::optional<Five> fiveThrough(Cell cell) const;

private:
    static int indexOf(Cell cell) { return (cell.col - 1) * rowCount + cell.row - 1; }

    bool put(Cell cell, Mark mark);
    void markOpeningZone();

    std::array<std::optional<Mark>, cellCount> cells_{};
    int stoneCount_ = 0;
    std::optional<Cell> zoneCentre_;
    std::vector<Cell> blocked_;
};

}  // namespace rules::caro
