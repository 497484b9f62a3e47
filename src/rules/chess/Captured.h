#pragma once

#include "rules/chess/Setup.h"

#include <optional>
#include <vector>

namespace rules::chess {

/// A captured piece as one board may show it.
struct Captured {
    Seat owner = Seat::Host;
    std::optional<Kind> kind;  ///< Absent for a face-down piece, which only its capturer gets to see.
    bool indicator = false;    ///< The kind is that of a piece taken face-down.

    bool operator==(const Captured&) const = default;
};

/// What each side has lost, oldest first.
struct CapturedLists {
    std::vector<Captured> blueList;  ///< The top side's pieces.
    std::vector<Captured> redList;   ///< The bottom side's pieces.

    void add(const Captured& captured, Viewpoint viewpoint)
    {
        (viewpoint.sideOf(captured.owner) == Side::Top ? blueList : redList).push_back(captured);
    }

    bool operator==(const CapturedLists&) const = default;
};

constexpr Captured seenFrom(Viewpoint viewpoint, const Pawn& captured)
{
    const bool isCapturer = !viewpoint.isViewer && captured.player != viewpoint.bottom;
    if (captured.hidden && !isCapturer)
        return {.owner = captured.player};
    return {.owner = captured.player, .kind = captured.kind, .indicator = captured.hidden};
}

}  // namespace rules::chess
