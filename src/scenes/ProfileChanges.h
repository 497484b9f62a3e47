#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"
#include "protocol/Profile.h"
#include "views/ProfileChangeTexts.h"

#include <deque>

namespace scenes {

/// Sends changes of the user's profile. When the server confirms a new password, and only then, the stored hash
/// becomes that password's, whichever screen is shown by that time.
class ProfileChanges {
public:
    ProfileChanges();

    /// On the socket.
    void send(const protocol::ProfileChange& change);

    /// Over the request channel.
    void post(const protocol::ProfileChange& change);

private:
    void hear(const protocol::ServerMessage& answer);

    /// For each change that waits for its answer, oldest first, the password that it asks for.
    std::deque<std::optional<std::string>> saveTempPassData_;
    std::deque<std::optional<std::string>> posted_;  ///< The same for the request channel, until each request ends.
    base::Lifetime lifetime_;
};

using views::profileChangeFailureText;

}  // namespace scenes
