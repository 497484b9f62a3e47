#pragma once

#include "protocol/TournamentRef.h"

namespace protocol {

/// The data of ACHIEVEMENT_SHARING. With the user's name and language added, that of GENERATE_ACHIEVEMENT_SHARING.
struct Achievement {
    std::optional<std::string> username;
    int achievementType = 0;  ///< A value of GAME_DATA.ACHIEVEMENT_TYPE.
    std::optional<int> chineseChessLevel;
    std::optional<TournamentRef> tournament;
    std::optional<int> ranking;
    std::optional<std::string> lang;

    void fields(auto& field)
    {
        field("username", username);
        field("achievementType", achievementType);
        field("chineseChessLevel", chineseChessLevel);
        field("tournament", tournament);
        field("ranking", ranking);
        field("lang", lang);
    }
};

/// The data of a SHARE_END_GAME or GENERATE_ACHIEVEMENT_SHARING answer.
struct SharedPicture {
    std::string imagePath;  ///< On the product's web host.
    Id gameId;
    std::optional<int> achievementType;

    void fields(auto& field)
    {
        field("imagePath", imagePath);
        field("gameId", gameId);
        field("achievementType", achievementType);
    }
};

}  // namespace protocol
