#pragma once

#include "protocol/Role.h"
#include "protocol/Types.h"
#include "protocol/chess/Player.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace protocol::caro {

/// A seated player or a viewer as a table's summary names them.
using protocol::chess::Player;

/// The data of CREATE_NEW_MATCH: the terms of a new table.
struct CreateMatch {
    Money bet = 0;
    std::chrono::seconds time{};
    std::optional<std::string> password;

    void fields(auto& field)
    {
        field("bet", bet);
        field("time", time);
        field("password", password);
    }

    bool operator==(const CreateMatch&) const = default;
};

/// The data of GET_LIST_OF_MATCHES. Its answer is tagged with the same filter.
struct MatchListRequest {
    int filtered = 0;  ///< GAME_DATA.NEW_TABLES_ONLY or PLAYING_TABLES_ONLY.

    void fields(auto& field) { field("filtered", filtered); }
};

/// One row of the lobby.
struct MatchSummary {
    Id id;
    int number = 0;
    GameStatus status{};
    std::optional<std::string> password;  ///< Only its presence means anything: the table is locked.
    Player host;
    std::optional<Player> guest;
    std::vector<base::Json> viewers;  ///< Only their number is used.
    std::chrono::seconds time{};
    Money bet = 0;
    int hostWinCount = 0;
    int guestWinCount = 0;

    void fields(auto& field)
    {
        field("id", id);
        field("number", number);
        field("status", status);
        field("password", password);
        field("host", host);
        field("guest", guest);
        field("viewers", viewers);
        field("time", time);
        field("bet", bet);
        field("hostWinCount", hostWinCount);
        field("guestWinCount", guestWinCount);
    }
};

/// The data of a GET_LIST_OF_MATCHES answer.
struct MatchList {
    std::optional<std::vector<MatchSummary>> filteredMatches;

    void fields(auto& field) { field("filteredMatches", filteredMatches); }
};

/// The data of JOIN_MATCH. Its envelope is tagged 1 when the user asks for the guest's chair.
struct JoinMatch {
    Id matchId;
    std::optional<std::string> password;
    bool forceGuest = false;

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("password", password);
        field("forceGuest", forceGuest);
    }

    bool operator==(const JoinMatch&) const = default;
};

/// The data of the JOIN_MATCH answer.
struct JoinAnswer {
    Role role = Role::None;

    void fields(auto& field) { field("role", role); }
};

/// The data of a request that names only its table, and of the CREATE_NEW_MATCH answer.
struct MatchRequest {
    Id matchId;

    void fields(auto& field) { field("matchId", matchId); }
};

/// The data of an INVITE_PLAYER or INVITE_ALL_PLAYERS push to the invited user.
struct Invitation {
    Id matchId;
    std::optional<std::string> password;
    Player host;
    Money bet = 0;
    std::chrono::seconds time{};

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("password", password);
        field("host", host);
        field("bet", bet);
        field("time", time);
    }
};

}  // namespace protocol::caro
