/*
 * Keeps a Caro board, limits where the third stone may go, and finds lines of five. Each stone
 * goes through one private step that refuses unusable cells and keeps the count, and the count
 * decides when the opening zone exists. A caller asks for a refusal before playing, since playing
 * does not report a stone that was not put down. A five is searched only through the given cell,
 * both ways along four lines.
 */
#include "rules/caro/Game.h"

#include <algorithm>

namespace rules::caro {
namespace {

struct Step {
    int col;
    int row;
};

constexpr std::array<std::pair<Line, Step>, 4> lines{{
    {Line::Vertical, {0, 1}},
    {Line::Horizontal, {1, 0}},
    {Line::FallingRight, {1, 1}},
    {Line::RisingRight, {1, -1}},
}};

constexpr Cell operator+(Cell cell, Step step)
{
    return {cell.col + step.col, cell.row + step.row};
}

constexpr Step operator*(int times, Step step)
{
    return {times * step.col, times * step.row};
}

constexpr Step reversed(Step step)
{
    return {-step.col, -step.row};
}

}  // namespace

Game::Game(const Side& host, const Side& guest, Mark toMove)
{
    for (const Side* side : {&host, &guest}) {
        for (const Cell cell : side->stones) {
            // `put` comes first, so the count is 1 here just for the first stone that really
            // lands, not for a skipped one.
            if (put(cell, side->mark) && stoneCount_ == 1)
                zoneCentre_ = cell;
        }
    }
    if (stoneCount_ == 2) {
        const Side& mover = host.mark == toMove ? host : guest;
        const Side& waiter = host.mark == toMove ? guest : host;
        const auto placed = [this](const Side& side) {
            // The mark is compared too, because a listed cell may have been taken by the other
            // side.
            return std::ranges::find_if(side.stones,
                                        [&](Cell cell) { return onBoard(cell) && (*this)[cell] == side.mark; });
        };
        const auto centre = placed(mover);
        if (centre != mover.stones.end() && placed(waiter) != waiter.stones.end()) {
            zoneCentre_ = *centre;
            markOpeningZone();
        } else {
            zoneCentre_.reset();
        }
    } else if (stoneCount_ != 1) {
        zoneCentre_.reset();
    }
}

std::optional<Refusal> Game::refusalAt(Cell cell) const
{
    if (!onBoard(cell) || (*this)[cell])
        return Refusal::Taken;
    if (std::ranges::find(blocked_, cell) != blocked_.end())
        return Refusal::Opening;
    return std::nullopt;
}

std::optional<Five> Game::place(Cell cell, Mark mark)
{
    put(cell, mark);
    if (stoneCount_ == 1)
        zoneCentre_ = cell;
    if (stoneCount_ == 2 && zoneCentre_)
        markOpeningZone();
    else
        blocked_.clear();
    return fiveThrough(cell);
}

std::optional<Five> Game::fiveThrough(Cell cell) const
{
    if (!onBoard(cell) || !(*this)[cell])
        return std::nullopt;
    const Mark mark = *(*this)[cell];
    const auto holds = [this](Cell at, Mark wanted) { return onBoard(at) && (*this)[at] == wanted; };
    const auto reach = [&](Step step) {
        int count = 0;
        while (holds(cell + (count + 1) * step, mark))
            ++count;
        return count;
    };

    for (const auto& [line, step] : lines) {
        const int back = reach(reversed(step));
        const int ahead = reach(step);
        if (back + 1 + ahead != winLength)
            continue;
        const Cell before = cell + (back + 1) * reversed(step);
        const Cell after = cell + (ahead + 1) * step;
        // The board's edge does not close a line, as `holds` is false there, so a five against the
        // edge wins.
        if (holds(before, other(mark)) && holds(after, other(mark)))
            continue;
        // With stones in columns 3 to 7 and `cell` at column 4, `back` is 1, `ahead` is 3 and
        // `before` is column 2, so the middle is column 5.
        return Five{line, before + 3 * step};
    }
    return std::nullopt;
}

bool Game::put(Cell cell, Mark mark)
{
    if (!onBoard(cell) || (*this)[cell])
        return false;
    cells_[indexOf(cell)] = mark;
    ++stoneCount_;
    return true;
}

void Game::markOpeningZone()
{
    blocked_.clear();
    const Cell centre = *zoneCentre_;
    // From a centre at column 8 this spans columns 5 to 11; near an edge `onBoard` trims it.
    for (int col = centre.col - blockReach; col <= centre.col + blockReach; ++col) {
        for (int row = centre.row - blockReach; row <= centre.row + blockReach; ++row) {
            if (const Cell cell{col, row}; onBoard(cell) && !(*this)[cell])
                blocked_.push_back(cell);
        }
    }
}

}  // namespace rules::caro
