#pragma once

#include "rules/Seat.h"
#include "rules/chess/Identity.h"
#include "rules/chess/Notation.h"

#include <optional>

namespace rules::chess {

/// Whose piece a move record speaks of.
enum class Party : std::uint8_t { Mover, Opponent };

/// The mover's word on what a face-down piece turned out to be. The default is one that no board believes.
struct Claim {
    Party party = Party::Mover;
    Identity identity;

    bool operator==(const Claim&) const = default;
};

/// A move as it travels from one board to the others.
struct MoveRecord {
    Seat player = Seat::Host;
    Identity piece;  ///< As it was before the move, as is `hidden`.
    bool hidden = false;
    Notation notation;
    HostMove step;                      ///< For the replay. Live boards go by `notation`.
    std::optional<Claim> openChess;     ///< What the moved piece turned out to be.
    std::optional<Claim> deletedChess;  ///< What the face-down piece that it took turned out to be.

    bool operator==(const MoveRecord&) const = default;
};

}  // namespace rules::chess
