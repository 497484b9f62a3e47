#pragma once

#include "rules/Seat.h"
#include "rules/chess/Grid.h"
#include "rules/chess/Viewpoint.h"

#include <vector>

namespace rules::chess {

/// A piece as the table knows it, in terms that are the same for everyone there.
struct Pawn {
    HostSquare square;
    Kind kind = Kind::General;
    int index = 1;
    Seat player = Seat::Host;
    bool hidden = false;  ///< Face-down; for a captured piece, that it was so when taken.

    bool operator==(const Pawn&) const = default;
};

/// All that a board is built from.
struct Setup {
    Variant variant = Variant::Normal;
    std::vector<Pawn> pawns;
    std::vector<Pawn> deletedPawns;  ///< The captured pieces, each with its true identity.
};

Setup startingSetup(Variant variant);

/// The pieces as that board shows them. A pawn that lies off the board is left out.
Grid gridOf(const Setup& setup, Viewpoint viewpoint);

}  // namespace rules::chess
