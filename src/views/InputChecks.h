#pragma once

#include "core/util/Validation.h"

#include <string>

namespace views {

/// Whether the verdict is OK. If it is not, the message bar says why.
[[nodiscard]] bool acceptInput(Constants::InputCheck verdict, const std::string& ifEmpty,
                               const std::string& ifWrongLength, const std::string& ifInvalid = {});

}  // namespace views
