#pragma once

#include "core/util/Validation.h"

namespace views {

/// Whether the verdict is OK. If it is not, the message bar says why.
[[nodiscard]] bool acceptInput(Constants::InputCheck verdict, const std::string& ifEmpty,
                               const std::string& ifWrongLength);

}  // namespace views
