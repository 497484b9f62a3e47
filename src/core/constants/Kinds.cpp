/*
 * Translates the server's numeric codes into enums. Accounts fall back to a grade for whatever
 * code comes, while a room code outside the table gives nothing.
 */
#include "core/constants/Kinds.h"

#include "protocol/Codes.h"

namespace Constants {

using protocol::GAME_DATA;

AccountType accountTypeOf(std::optional<int> code)
{
    if (!code || code == GAME_DATA.REGULAR)
        return AccountType::Regular;
    return code == GAME_DATA.VIP1 ? AccountType::Vip : AccountType::VipPlus;
}

std::optional<RoomKind> roomKindOf(std::optional<int> code)
{
    const std::pair<int, RoomKind> kinds[] = {
        {GAME_DATA.ROOMFREE, RoomKind::Beginner},
        {GAME_DATA.ROOMNORMAL, RoomKind::Amateur},
        {GAME_DATA.ROOMPROFESSIONAL, RoomKind::Professional},
        {GAME_DATA.ROOMVIP, RoomKind::Master},
        {GAME_DATA.ROOMTOURNAMENT, RoomKind::Tournament},
    };
    // An empty optional equals no number, so an absent code also runs through to the end.
    for (const auto& [kindCode, kind] : kinds) {
        if (code == kindCode)
            return kind;
    }
    return std::nullopt;
}

}  // namespace Constants
