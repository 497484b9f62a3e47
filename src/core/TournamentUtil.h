#pragma once

#include "protocol/Tournaments.h"

/// What the tournament screens show of the server's tournament records.
namespace TournamentUtil {

/// The name in the user's language; `name` when that language has none, never another language's.
[[nodiscard]] std::string getTournamentName(const protocol::TournamentNames& names);
[[nodiscard]] std::string getTournamentName(const protocol::TournamentRef& tournament);

/// The prize's bonus in Vietnamese or, for every other language, in English.
[[nodiscard]] std::optional<std::string> getExtraBonus(const protocol::Award* award);

/// The label of a GameType; nothing for another number.
[[nodiscard]] std::optional<std::string> getGameType(int gameType);

/// A letter for each colour that a player had, up to the first that is absent: "W", "B", or "_" for an unknown word.
[[nodiscard]] std::string parseRoundColors(const std::vector<std::optional<std::string>>& colors);

}  // namespace TournamentUtil
