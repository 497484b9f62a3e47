#pragma once

#include "protocol/Role.h"
#include "protocol/chess/Player.h"

namespace protocol::chess {

/// The data of GET_CHINESE_CHESS_TABLES.
struct TableListRequest {
    int filtered = 0;  ///< GAME_DATA.NEW_TABLES_ONLY, HOT_TABLE_ONLY or PLAYING_TABLES_ONLY.
    int roomType = 0;

    void fields(auto& field)
    {
        field("filtered", filtered);
        field("roomType", roomType);
    }
};

/// One row of the lobby.
struct TableSummary {
    Id id;
    int number = 0;
    GameStatus status{};
    std::optional<std::string> password;  ///< Only its presence means anything: the table is locked.
    Player host;
    std::optional<Player> guest;
    int hostWinCount = 0;
    int guestWinCount = 0;
    std::vector<base::Json> viewers;  ///< Only their number is used.
    std::chrono::seconds time{};
    Money bet = 0;
    bool isMystery = true;
    int setNumber = 1;
    int currentSet = 1;

    void fields(auto& field)
    {
        field("id", id);
        field("number", number);
        field("status", status);
        field("password", password);
        field("host", host);
        field("guest", guest);
        field("hostWinCount", hostWinCount);
        field("guestWinCount", guestWinCount);
        field("viewers", viewers);
        field("time", time);
        field("bet", bet);
        field("isMystery", isMystery);
        field("setNumber", setNumber);
        field("currentSet", currentSet);
    }
};

/// The data of a GET_CHINESE_CHESS_TABLES answer.
struct TableList {
    std::optional<std::vector<TableSummary>> filteredTables;
    std::optional<int> othersFilteredAmount;  ///< How many tables the other tab has.

    void fields(auto& field)
    {
        field("filteredTables", filteredTables);
        field("othersFilteredAmount", othersFilteredAmount);
    }
};

/// The data of CREATE_CHINESE_CHESS_TABLE.
struct CreateTable {
    std::chrono::seconds time{};
    std::optional<Money> bet;
    bool isMystery = false;
    int setNumber = 1;
    bool noLimitTimeStep = false;
    std::optional<std::string> password;
    int roomType = 0;

    void fields(auto& field)
    {
        field("time", time);
        field("bet", bet);
        field("isMystery", isMystery);
        field("setNumber", setNumber);
        field("noLimitTimeStep", noLimitTimeStep);
        field("password", password);
        field("roomType", roomType);
    }
};

/// The data of USER_JOINS_CHINESE_CHESS_TABLE and USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST.
struct JoinTable {
    Id tableId;
    std::optional<std::string> password;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("password", password);
    }
};

/// The data of the answer to either way of joining.
struct JoinAnswer {
    Role role = Role::None;

    void fields(auto& field) { field("role", role); }
};

}  // namespace protocol::chess
