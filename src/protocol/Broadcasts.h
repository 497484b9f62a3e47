#pragma once

#include "protocol/TournamentRef.h"

namespace protocol {

// The broadcast types that become banners. GAME_DATA.BROADCAST_DATA_TYPE has the one that does not.
constexpr int footballBroadcast = 1;
constexpr int tournamentBroadcast = 2;

struct FootballTeams {
    std::string host;
    std::string guest;

    void fields(auto& field)
    {
        field("host", host);
        field("guest", guest);
    }
};

/// Holds what its broadcast's type calls for.
struct BroadcastData {
    std::optional<std::string> message;
    std::optional<FootballTeams> game;
    std::optional<TournamentRef> tournament;
    std::chrono::seconds remainingTimeInSeconds{};

    void fields(auto& field)
    {
        field("message", message);
        field("game", game);
        field("tournament", tournament);
        field("remainingTimeInSeconds", remainingTimeInSeconds);
    }
};

struct Broadcast {
    std::optional<int> broadcastType;
    std::optional<BroadcastData> broadcastData;

    void fields(auto& field)
    {
        field("broadcastType", broadcastType);
        field("broadcastData", broadcastData);
    }
};

/// The top-level `message` of BROADCAST_ALL_USERS.
struct BroadcastNotice {
    Broadcast broadcastMessage;

    void fields(auto& field) { field("broadcastMessage", broadcastMessage); }
};

/// The data of SERVER_BROADCAST_FREE_TEXT.
struct FreeText {
    std::string message;

    void fields(auto& field) { field("message", message); }
};

}  // namespace protocol
