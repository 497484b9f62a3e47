#pragma once

#include "protocol/chess/Player.h"

namespace protocol::chess {

/// The data of a GET_AVAILABLE_PLAYERS_IN_CHINESE_CHESS_TABLE answer.
struct AvailablePlayers {
    std::optional<std::vector<Player>> players;

    void fields(auto& field) { field("players", players); }
};

/// The data of the INVITE_PLAYER_TO_CHINESE_CHESS_TABLE push.
struct Invitation {
    Id tableId;
    std::optional<std::string> password;  ///< Goes back in the request to join.
    Player host;
    int setNumber = 1;
    Money bet = 0;
    bool isMystery = false;
    std::chrono::seconds time{};

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("password", password);
        field("host", host);
        field("setNumber", setNumber);
        field("bet", bet);
        field("isMystery", isMystery);
        field("time", time);
    }
};

}  // namespace protocol::chess
