#pragma once

#include "local_server/Request.h"

#include <variant>

namespace local_server {

enum class HttpTrouble { Unfinished, Malformed };

/// The request that `bytes` start with. A body must come with its Content-Length.
std::variant<HttpRequest, HttpTrouble> parseHttpRequest(std::string_view bytes);

/// The response as it is written; it asks the client to close the connection.
std::string httpText(const HttpResponse& response);

}  // namespace local_server
