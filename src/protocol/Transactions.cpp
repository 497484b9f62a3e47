/*
 * Decides whether a transaction cost the user Ruby, which `change` uses to turn a positive amount
 * negative.
 */
#include "protocol/Transactions.h"

#include "protocol/Codes.h"

#include <algorithm>
#include <array>

namespace protocol {

bool Transaction::isSpending() const
{
    // A stake without a `winner` is not spending, since an empty optional never equals false.
    if (transactionType == GAME_DATA.BET)
        return winner == false;
    const std::array costs{GAME_DATA.PURCHASE_ITEM,    GAME_DATA.PURCHASE_POINT_PACK,
                           GAME_DATA.VIEWER_BET,       GAME_DATA.TOURNAMENT_REGISTERING_FEE,
                           GAME_DATA.ADD_FOOTBALL_BET, GAME_DATA.ACCEPT_FOOTBALL_BET};
    return transactionType && std::ranges::count(costs, *transactionType) > 0;
}

}  // namespace protocol
