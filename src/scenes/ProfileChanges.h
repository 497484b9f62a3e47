#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"
#include "protocol/Profile.h"

#include <deque>

namespace scenes {

/// Sends changes of the user's profile. When the server confirms a new password, and only then, the stored hash
/// becomes that password's, whichever screen is shown by that time. Confirmed personal details enter the user record
/// likewise: their editor sends the stored ones back with the next change.
class ProfileChanges {
public:
    ProfileChanges();

    /// On the socket. A new avatar is worn at once, and taken off again if the server refuses it.
    void send(const protocol::ProfileChange& change);

    /// Over the request channel.
    void post(const protocol::ProfileChange& change);

private:
    struct Pending {
        protocol::ProfileChange saveTempPassData;  ///< What was asked for.
        std::optional<std::string> formerAvatar;
    };

    void hear(const protocol::ServerMessage& answer);

    std::deque<Pending> sent_;    ///< The changes that wait for their answers on the socket, oldest first.
    std::deque<Pending> posted_;  ///< The same for the request channel, until each request ends.
    base::Lifetime lifetime_;
};

}  // namespace scenes
