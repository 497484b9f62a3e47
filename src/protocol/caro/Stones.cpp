/*
 * Turns the stones of a snapshot into board cells in the order they came, passing over malformed
 * pairs.
 */
#include "protocol/caro/Stones.h"

#include <limits>

namespace protocol::caro {
namespace {

std::optional<int> smallInteger(const base::Json& value)
{
    const auto number = value.asInteger();
    // Must precede the cast, which with a 32-bit int would turn 4294967297 into 1, a believable
    // coordinate.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::vector<rules::caro::Cell> cellsOfSnapshot(const base::Json& snapshot)
{
    std::vector<rules::caro::Cell> cells;
    // Anything but an array gives the same result as an empty one.
    if (!snapshot.isArray())
        return cells;
    for (const base::Json& pair : snapshot.items()) {
        if (!pair.isArray() || pair.items().size() != 2)
            continue;
        const auto x = smallInteger(pair.items()[0]);
        const auto y = smallInteger(pair.items()[1]);
        if (x && y)
            cells.push_back(rules::caro::cellOfWire(*x, *y));
    }
    return cells;
}

}  // namespace protocol::caro
