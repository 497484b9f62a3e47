#pragma once

#include <optional>

/// Codes of GAME_DATA as enums, for a `switch` or a table. Records keep the server's numbers.
namespace Constants {

enum class AccountType { Regular, Vip, VipPlus };

/// An absent code is a regular account; an unknown one counts as the highest grade.
[[nodiscard]] AccountType accountTypeOf(std::optional<int> code);

enum class RoomKind { Beginner, Amateur, Professional, Master, Tournament };

[[nodiscard]] std::optional<RoomKind> roomKindOf(std::optional<int> code);

}  // namespace Constants
