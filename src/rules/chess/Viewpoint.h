#pragma once

#include "rules/Seat.h"
#include "rules/chess/Piece.h"
#include "rules/chess/Square.h"

namespace rules::chess {

/// Whose board it is. Players have their own pieces at the bottom; a viewer looks over the host's shoulder.
struct Viewpoint {
    Seat bottom = Seat::Host;
    bool isViewer = false;

    static constexpr Viewpoint player(Seat seat) { return {seat, false}; }
    static constexpr Viewpoint viewer() { return {Seat::Host, true}; }

    constexpr Side sideOf(Seat seat) const { return seat == bottom ? Side::Bottom : Side::Top; }
    constexpr Seat seatOf(Side side) const { return side == Side::Bottom ? bottom : opposite(bottom); }

    constexpr Square toBoard(HostSquare square) const { return oriented({square.row, square.col}); }

    constexpr HostSquare toHost(Square square) const
    {
        const auto [row, col] = oriented(square);
        return {row, col};
    }

    bool operator==(const Viewpoint&) const = default;

private:
    constexpr Square oriented(Square square) const { return bottom == Seat::Host ? square : turned(square); }
};

}  // namespace rules::chess
