#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"
#include "protocol/Profile.h"

#include <deque>

namespace scenes {

/// Sends changes of the user's profile. When the server confirms a new password, and only then, the stored hash
/// becomes that password's, whichever screen is shown by that time.
class ProfileChanges {
public:
    ProfileChanges();

    void send(const protocol::ProfileChange& change);

private:
    void hear(const protocol::ServerMessage& answer);

    /// For each change that waits for its answer, oldest first, the password that it asks for.
    std::deque<std::optional<std::string>> saveTempPassData_;
    base::Lifetime lifetime_;
};

/// Why a change was refused, in the user's language; nothing for an error that has no text.
[[nodiscard]] std::optional<std::string> profileChangeFailureText(protocol::Error error);

}  // namespace scenes
