#pragma once

#include "protocol/Message.h"

// What screens make of an answer to UPDATE_PROFILE.
namespace views {

/// Whether it says that the field of that name was changed.
[[nodiscard]] bool confirms(const protocol::ServerMessage& answer, std::string_view field);

/// Says on the message bar what was changed, or why nothing was.
void announceProfileChange(const protocol::ServerMessage& answer);

}  // namespace views
