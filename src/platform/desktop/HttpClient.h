#pragma once

#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace platform::desktop {

class Trust;

class HttpClient : public Http {
public:
    /// Unless `webAddress` is empty, every plain-HTTP request goes to that "host:port" instead of its own.
    HttpClient(const Trust& trust, std::string webAddress, Post post);
    ~HttpClient() override;

    void request(HttpRequest request, base::Callback<const HttpResponse&> onResponse) override;

private:
    const Trust& trust_;
    std::string webAddress_;
    Post post_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace platform::desktop
