#pragma once

#include "base/Json.h"

namespace Util::table {

/// A list or a record on one line: `{1,"a",{ok=true,["x y"]=2}}`. Anything else gives "{}".
[[nodiscard]] std::string tostring(const base::Json& record);

}  // namespace Util::table
