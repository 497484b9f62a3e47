#pragma once

#include "base/Json.h"
#include "rules/caro/Game.h"

#include <optional>
#include <vector>

namespace protocol::caro {

/// A stone as another player's move brings it: `x` is its row and `y` its column, both counted from 0.
struct ReceivedStone {
    std::optional<int> player;  ///< The mover's role.
    std::optional<int> x;
    std::optional<int> y;

    void fields(auto& field)
    {
        field("player", player);
        field("x", x);
        field("y", y);
    }

    /// Nothing when a coordinate is missing.
    [[nodiscard]] std::optional<rules::caro::Cell> cell() const
    {
        if (!x || !y)
            return std::nullopt;
        return rules::caro::cellOfWire(*x, *y);
    }
};

/// One side's stones in a table's details: pairs [x, y], the first played first. A pair that is not two whole
/// numbers is left out; one off the board gives a cell off the board, which the board skips.
[[nodiscard]] std::vector<rules::caro::Cell> cellsOfSnapshot(const base::Json& snapshot);

}  // namespace protocol::caro
