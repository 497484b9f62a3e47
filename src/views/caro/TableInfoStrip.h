#pragma once

#include "protocol/Types.h"
#include "views/Kit.h"

#include <optional>

namespace views::caro {

/// A table's terms as its info strip shows them.
struct TableInfo {
    int number = 0;
    protocol::Money bet = 0;
    std::chrono::seconds time{};
    std::optional<std::string> password;  ///< None for an open table.
};

/// Lies above the bottom bar with the table's number, password, stake and game time, under a veil that shows the
/// rules, with a pointer down to the info toggle at `pointerX`.
class TableInfoStrip : public Group {
public:
    TableInfoStrip(const TableInfo& info, double bottomBarTop, double pointerX);
};

}  // namespace views::caro
