#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of JOIN_ROOM.
struct JoinRoom {
    int roomType = 0;  ///< GAME_DATA.ROOMFREE, ROOMNORMAL and so on.

    void fields(auto& field) { field("roomType", roomType); }
};

/// The data of JOIN_GAME_CATEGORY.
struct JoinGameCategory {
    GameId id{};

    void fields(auto& field) { field("id", id); }
};

/// The data of a GET_GAME_CATEGORY_STATS_ONLY answer: who is online in each room.
struct RoomCounts {
    std::optional<int> beginnerUsers;  ///< When absent, all four counts read as 0.
    int amateurUsers = 0;
    int professionalUsers = 0;
    int masterUsers = 0;

    void fields(auto& field)
    {
        field("beginnerUsers", beginnerUsers);
        field("amateurUsers", amateurUsers);
        field("professionalUsers", professionalUsers);
        field("masterUsers", masterUsers);
    }
};

/// The data of a GET_SUMMARY_TOURNAMENTS_LIST answer.
struct TournamentCounts {
    int waiting = 0;
    int inProgress = 0;

    void fields(auto& field)
    {
        field("waiting", waiting);
        field("inProgress", inProgress);
    }
};

/// One entry of a GET_TOP_PLAYERS answer, whose data is the list, richest first.
struct TopPlayer {
    std::string username;
    Money money = 0;

    void fields(auto& field)
    {
        field("username", username);
        field("money", money);
    }
};

}  // namespace protocol
