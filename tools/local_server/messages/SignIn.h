#pragma once

#include "local_server/Request.h"

namespace local_server {

/// Why a new account cannot have this name, if it cannot.
std::optional<protocol::Error> objectionToUsername(Server& server, std::string_view username);

bool isAcceptablePassword(std::string_view password);

/// Answers a sign-in whose credentials were good, and logs the account's other session off.
void admit(const Request& request, Account& account);

}  // namespace local_server
