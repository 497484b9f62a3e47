#pragma once

#include "views/Kit.h"
#include "views/football_betting/MatchTable.h"

// The rows of the match list, and what the match list and the bets share about a match.
namespace views::football {

inline constexpr double titleRowHeight = 32;
inline constexpr double matchRowHeight = 95;
inline constexpr double loadMoreRowHeight = 30;

/// The favoured team's name is drawn in this red.
inline constexpr Color favouredColor = Color::hex(0xFF6B5E);

/// By the device's clock.
[[nodiscard]] bool hasKickedOff(const FootballGame& game);

/// 0 to 5, from the number of bets on a match.
[[nodiscard]] int starCount(std::int64_t countBet);

/// The whole characters of a name that fit into `bytes`.
[[nodiscard]] std::string cutName(std::string_view name, std::size_t bytes);

[[nodiscard]] Color teamColor(const FootballGame& game, const std::string& team);

[[nodiscard]] double rowHeight(RowType type);

/// Draws a row of the match list into its group, whose origin is the row's top left.
void drawGameRow(Group& row, const MatchRow& data, double width);

}  // namespace views::football
