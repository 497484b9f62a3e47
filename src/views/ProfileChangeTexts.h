#pragma once

#include "protocol/Types.h"

namespace views {

/// What to tell the user of one of the `updatedFields` of a confirmed change; nothing for a field that needs no word.
[[nodiscard]] std::optional<std::string> profileChangeSuccessText(std::string_view updatedField);

/// Why a change was refused, in the user's language; nothing for an error that has no text.
[[nodiscard]] std::optional<std::string> profileChangeFailureText(protocol::Error error);

}  // namespace views
