#pragma once

// The steps that the ways of signing in have in common.

#include "protocol/Message.h"

namespace core {
enum class CloseReason;
}

namespace scenes::sign_in {

/// Closes the socket for good and stops the music.
void goOffline(core::CloseReason reason);

// Each tells the user on the message bar what is wrong, if anything is.
[[nodiscard]] bool acceptUsername(std::string_view username);
[[nodiscard]] bool acceptPassword(std::string_view password);

/// Makes this the user whom the device remembers. What it kept of another user is forgotten.
void rememberUser(const std::string& username, const std::string& password);

/// Drops the name and the password, which would be preferred to a Facebook token when a sign-in is renewed.
void forgetPasswordSignIn();

/// Plays the error sound and shows why the server would not make an account.
void reportRegistrationFailure(protocol::Error error);

}  // namespace scenes::sign_in
