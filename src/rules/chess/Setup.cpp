/*
 * Lays out the opening position and turns a setup into the grid that a given board shows. Setups
 * keep squares in the host's numbering and owners as seats; the viewpoint converts both, so one
 * setup can serve every board.
 */
#include "rules/chess/Setup.h"

namespace rules::chess {
namespace {

/// Where the bottom side's pieces of one kind start.
struct Rank {
    Kind kind;
    int row;
    int firstCol;
    int spacing;
};

// A cannon's first column 2 and spacing 6 give columns 2 and 8; the soldiers stand on 1, 3, 5, 7
// and 9.
constexpr Rank startingRanks[]{
    {Kind::General, 10, 5, 0}, {Kind::Advisor, 10, 4, 2}, {Kind::Elephant, 10, 3, 4}, {Kind::Chariot, 10, 1, 8},
    {Kind::Cannon, 8, 2, 6},   {Kind::Horse, 10, 2, 6},   {Kind::Soldier, 7, 1, 2},
};

bool mayLieFaceDown(Kind kind, Variant variant)
{
    return variant == Variant::Mystery && kind != Kind::General;
}

}  // namespace

Setup startingSetup(Variant variant)
{
    Setup setup{.variant = variant};
    // Both seats use the same table, each as its own bottom side, and `toHost` brings the squares
    // into common numbering. That makes the index count from the owner's left for both.
    for (const Seat seat : {Seat::Host, Seat::Guest})
        for (const auto [kind, row, firstCol, spacing] : startingRanks)
            for (int i = 0; i < countOf(kind); ++i)
                setup.pawns.push_back({.square = Viewpoint::player(seat).toHost({row, firstCol + i * spacing}),
                                       .kind = kind,
                                       .index = i + 1,
                                       .player = seat,
                                       .hidden = mayLieFaceDown(kind, variant)});
    return setup;
}

Grid gridOf(const Setup& setup, Viewpoint viewpoint)
{
    Grid grid(setup.variant);
    // The square is tested before it is used, since the grid does no bounds checking. `hidden` is
    // dropped for generals and on normal tables, and if two pawns name one square the later one
    // stays.
    for (const Pawn& pawn : setup.pawns)
        if (legalPosition(pawn.square))
            grid[viewpoint.toBoard(pawn.square)] =
                Piece{.kind = pawn.kind,
                      .side = viewpoint.sideOf(pawn.player),
                      .hidden = pawn.hidden && mayLieFaceDown(pawn.kind, setup.variant),
                      .index = pawn.index};
    return grid;
}

}  // namespace rules::chess
