#pragma once

#include "views/InlineRow.h"
#include "views/widget/Lists.h"

#include <optional>

namespace views::chess {

/// A user in one of the left panel's lists.
struct PlayerRow {
    static constexpr double height = 1.3 * ROW_HEIGHT;

    std::string name;
    std::optional<int> level;
    std::optional<std::string> balance;
    double keptFree = 0;  ///< At the right of the name.

    /// Returns the line of the name, for marks to follow it.
    InlineRow& draw(const Row& row) const;
};

}  // namespace views::chess
