#pragma once

#include "protocol/Types.h"

/// The names of codes, in the current language. A code that has none gives "".
namespace Util {

[[nodiscard]] std::string getGameName(protocol::GameId game);

/// For a filter of GAME_DATA: TRANSACTION_ALL, TRANSACTION_PAYMENT or TRANSACTION_GAME.
[[nodiscard]] std::string getTransactionText(int filter);

/// The players are ranked by Ruby for TOP_PLAYERS_TYPE::MONEY, and otherwise by level.
[[nodiscard]] std::string getTopTitle(int type);

}  // namespace Util
