#pragma once

#include "protocol/chess/SideBets.h"
#include "views/Kit.h"

#include <span>

// What the rows of the side-bet list are made of. A row's origin is its top left.
namespace views::chess {

inline constexpr double betRowHeight = 1.5 * ROW_HEIGHT;

/// The host's backers stand on the left, the guest's on the right.
enum class BetSide { BET_FOR_HOST, BET_FOR_GUEST };

[[nodiscard]] BetSide opposite(BetSide side);

/// The centre of a button, or of the text in its place, on that side of a row.
[[nodiscard]] Point actionPlace(BetSide side);

/// The title of a section, between the number of its bets and their sum.
void addBetHeader(Group& row, const std::string& title, std::span<const protocol::chess::ViewerBet> bets);

void addBacker(Group& row, BetSide side, const std::string& username, const std::optional<std::string>& avatar,
               protocol::Money amount);

}  // namespace views::chess
