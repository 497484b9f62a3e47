#pragma once

#include "protocol/Types.h"

namespace protocol {

/// A user whom the signed-in user follows, with their presence.
struct Follow {
    std::string username;
    std::optional<std::string> avatar;
    bool isOnline = false;
    std::optional<int> lastUsedDevice;  ///< 0 a desktop, anything else a phone.
    std::optional<std::string> lastLoginAt;
    /// Only while they are at a table. The local server names the seat ("host", "guest" or "viewer"), but a role of
    /// any kind counts.
    std::optional<base::Json> role;
    base::Json others;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field("isOnline", isOnline);
        field("lastUsedDevice", lastUsedDevice);
        field("lastLoginAt", lastLoginAt);
        field("role", role);
        field.unknown(others);
    }
};

/// The data of a successful GET_ALL_FOLLOWS answer.
struct FollowsAnswer {
    std::vector<Follow> follows;

    void fields(auto& field) { field("follows", follows); }
};

/// A user whose name holds what was searched for.
struct FoundUser {
    std::string username;
    std::optional<std::string> avatar;
    base::Json others;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field.unknown(others);
    }
};

/// The data of a successful FIND_FRIEND answer. The request is a UserRequest with the text searched for.
struct FindFriendAnswer {
    std::vector<FoundUser> users;

    void fields(auto& field) { field("users", users); }
};

}  // namespace protocol
