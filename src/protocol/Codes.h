#pragma once

#include "generated/Errors.h"
#include "generated/GameData.h"
#include "generated/GameStatuses.h"
#include "generated/Groups.h"
#include "generated/MessageCodes.h"
#include "generated/MessageTypes.h"

#include <functional>
#include <limits>

namespace protocol {

// The code tables, with a member for each name in resources/network_constanst/. Until they are loaded they hold the
// numbers that those files had at build time, so a look-up table built from them belongs inside a function.
extern const Groups& GROUP;
extern const MessageTypes& TYPE;
extern const MessageCodes& CODE;
extern const Errors& ERROR;
extern const GameStatuses& GAME_STATUS;
extern const GameData& GAME_DATA;

/// The value of a name that its file lacks. No message matches it.
constexpr int absentCode = std::numeric_limits<int>::min();

/// Reads all six tables. `readResource` decodes a file such as "network_constanst/error-code.json".
void loadCodeTables(const std::function<base::Json(const std::string& path)>& readResource);

}  // namespace protocol
