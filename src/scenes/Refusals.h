#pragma once

#include "protocol/Message.h"

#include <functional>

// What the screens say when the server refuses.
namespace scenes {

/// With the error sound, on the message bar.
void reportRefusal(const std::string& text);

/// Likewise with the text that `textOf` gives the answer's error. An answer that names no error only sounds.
void reportRefusal(const protocol::ServerMessage& answer,
                   const std::function<std::string(const protocol::Failure&)>& textOf);

/// For the refusals that are about the stake, which creating and joining a table share; otherwise nothing.
[[nodiscard]] std::optional<std::string> stakeRefusalText(const protocol::Failure& failure);

[[nodiscard]] std::string createRefusalText(const protocol::ServerMessage& answer);

}  // namespace scenes
