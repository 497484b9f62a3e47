#pragma once

#include "protocol/Types.h"

namespace protocol {

/// What anyone may know of a user.
struct QuickProfile {
    std::string username;
    Money money = 0;
    std::optional<int> type;  ///< GAME_DATA.REGULAR, VIP1 or VIP2.
    std::string avatar;
    int chineseChessLevel = 0;
    Id tableId;  ///< Where the user plays or watches, if anywhere.
    std::optional<int> roomType;
    int chineseChessWinningMatch = 0;
    int chineseChessLosingMatch = 0;
    int chineseChessDrawingMatch = 0;
    std::vector<base::Json> followers;  ///< Only their number is used.
    bool isFollowed = false;            ///< By the user who asked.

    void fields(auto& field)
    {
        field("username", username);
        field("money", money);
        field("type", type);
        field("avatar", avatar);
        field("chineseChessLevel", chineseChessLevel);
        field("tableId", tableId);
        field("roomType", roomType);
        field("chineseChessWinningMatch", chineseChessWinningMatch);
        field("chineseChessLosingMatch", chineseChessLosingMatch);
        field("chineseChessDrawingMatch", chineseChessDrawingMatch);
        field("followers", followers);
        field("isFollowed", isFollowed);
    }
};

/// The data of a successful GET_USER_QUICK_PROFILE answer. The request is a UserRequest, as are FOLLOW and UNFOLLOW.
struct QuickProfileAnswer {
    std::optional<QuickProfile> profile;

    void fields(auto& field) { field("profile", profile); }
};

}  // namespace protocol
