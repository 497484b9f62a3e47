#pragma once

#include "protocol/Message.h"

// What the lobbies say when the server refuses.
namespace scenes {

/// With the error sound, on the message bar.
void reportRefusal(const std::string& text);

/// For the refusals that are about the stake, which creating and joining a table share; otherwise nothing.
[[nodiscard]] std::optional<std::string> stakeRefusalText(const protocol::Failure& failure);

[[nodiscard]] std::string createRefusalText(const protocol::ServerMessage& answer);

}  // namespace scenes
