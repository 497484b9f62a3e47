#pragma once

#include "local_server/Request.h"

#include <variant>

namespace local_server {

enum class HttpTrouble { Unfinished, Malformed };

/// The request that `bytes` start with. A body must come with its Content-Length.
std::variant<HttpRequest, HttpTrouble> parseHttpRequest(std::string_view bytes);

/// Whether the client may send another request on the connection after this one: by default in HTTP/1.1, only when
/// asked for in HTTP/1.0.
bool keepsConnection(const HttpRequest& request);

/// The response as it is written; it tells the client whether the connection stays open.
std::string httpText(const HttpResponse& response, bool keepConnection);

}  // namespace local_server
