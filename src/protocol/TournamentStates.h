#pragma once

// These numbers are fixed: they are not in the code tables.
namespace protocol {

enum class TournamentStatus : int { WAITING, INPROGRESS, FINISHED };
enum class TournamentRoundStatus : int { WAITING, IN_PROGRESS, FINISHED };
enum class TournamentMatchStatus : int { WAITING_FOR_START_ROUND, WAITING_FOR_PLAYER, PLAYING, FINISHED };
enum class TournamentMatchResult : int { WIN_LOSE = 1, DRAW, BOTH_LOSE, BYE };
enum class GameType : int { NORMAL_CHESS = 1, MYSTERY_CHESS };

}  // namespace protocol
