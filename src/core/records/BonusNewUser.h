#pragma once

#include "base/Json.h"

namespace core {

struct BonusNewUser {
    bool isNewUser = true;  ///< No account has been made on this device yet.
    base::Json others;

    void fields(auto& field)
    {
        field("isNewUser", isNewUser);
        field.unknown(others);
    }
};

}  // namespace core
