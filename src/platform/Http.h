#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

struct HttpProgress {
    std::int64_t sent = 0;
    std::int64_t total = 0;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< "http" or "https"; the latter always verifies the server.
    std::map<std::string, std::string> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< The longest that nothing may move.
    base::Callback<HttpProgress> onUploadProgress;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body;
    std::string error;  ///< Why none came.

    [[nodiscard]] bool isError() const { return status == 0; }
    [[nodiscard]] bool ok() const { return status == 200; }
};

/// Requests run side by side, so their answers come in any order. To download, write the body of an `ok` answer with
/// `Files::write`; to upload, send what `Files::read` gives.
class Http : public Service {
public:
    /// Answers exactly once. The request goes out even if nobody wants the answer.
    virtual void request(HttpRequest request, base::Callback<const HttpResponse&> onResponse) = 0;
};

}  // namespace platform
