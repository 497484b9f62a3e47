#pragma once

#include "protocol/Types.h"

namespace protocol::chess {

/// One viewer's offer on a player, and the viewer who took it. The data of ADD_A_BET's answer and push.
struct ViewerBet {
    Id betId;
    Money amount = 0;     ///< Staked by each of the two viewers.
    std::string betHost;  ///< The viewer who made the offer.
    std::optional<std::string> betHostAvatar;
    std::string betForUser;               ///< The player whom the offer backs.
    std::optional<std::string> betGuest;  ///< The viewer who took the offer; absent while it is open.
    std::optional<std::string> betGuestAvatar;

    void fields(auto& field)
    {
        field("betId", betId);
        field("amount", amount);
        field("betHost", betHost);
        field("betHostAvatar", betHostAvatar);
        field("betForUser", betForUser);
        field("betGuest", betGuest);
        field("betGuestAvatar", betGuestAvatar);
    }

    bool isTaken() const { return betGuest.has_value(); }

    bool operator==(const ViewerBet&) const = default;
};

/// The data of ADD_A_BET.
struct BetOffer {
    Id tableId;
    Money amount = 0;
    std::string betForUser;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("amount", amount);
        field("betForUser", betForUser);
    }
};

/// The data of CONFIRM_A_BET, and of REMOVE_A_BET with its answer and push.
struct BetRequest {
    Id tableId;
    Id betId;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("betId", betId);
    }
};

/// The data of CONFIRM_A_BET's answer and push.
struct BetTaken {
    Id betId;
    std::string betGuest;
    std::optional<std::string> betGuestAvatar;

    void fields(auto& field)
    {
        field("betId", betId);
        field("betGuest", betGuest);
        field("betGuestAvatar", betGuestAvatar);
    }
};

}  // namespace protocol::chess
