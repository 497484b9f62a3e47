#pragma once

#include "local_server/Server.h"

#include <functional>

namespace local_server {

/// How long a user whose connection is cut keeps his place at a table.
constexpr std::chrono::seconds reconnectionGrace{90};

/// Calls `leave` for each user whose connection stays cut for the grace; one who comes back in time keeps his place.
void leaveAfterAbsence(Server& server, std::function<void(Account&)> leave);

}  // namespace local_server
