#pragma once

#include "protocol/Message.h"
#include "protocol/SignIn.h"

namespace core {

/// What every sign-in says about this client; the caller adds the credentials.
[[nodiscard]] protocol::SignInRequest signInRequest();

/// Takes the answer to AUTHENTICATE_USER or SOCIAL_AUTH.
void handleSignInAnswer(const protocol::ServerMessage& message);

}  // namespace core
