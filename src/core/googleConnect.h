#pragma once

#include "base/Callback.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Service;
class WebPage;
struct HttpResponse;
}  // namespace platform

namespace core {

/// Google sign-in for an installed app: the authorisation code grant of OAuth 2.0 (RFC 6749), with the consent page in
/// a web popup and its redirect caught on the loopback interface. The refresh token is kept among the credentials, so
/// the user consents only once.
class GoogleConnect {
public:
    struct Settings {
        std::string client_id;
        std::string client_secret;
        std::string scope;  ///< Separated by blanks.
        std::string authorizationEndpoint;
        std::string tokenEndpoint;
        int redirectPort = 9004;

        /// Those of BuildSettings.cmake.
        [[nodiscard]] static Settings ofThisBuild();
    };

    struct Event {
        std::string name;  ///< "connected" or "apiResponse".
        bool isError = false;
        std::string response;  ///< The answer's text, or why none came.
    };

    using Listener = base::Callback<const Event&>;

    explicit GoogleConnect(const platform::Platform& platform, Settings settings = Settings::ofThisBuild());
    GoogleConnect(const GoogleConnect&) = delete;
    GoogleConnect& operator=(const GoogleConnect&) = delete;
    ~GoogleConnect();

    /// Obtains an access token, and takes the place of a sign-in that is still running. The listener hears once: of
    /// the token, or that no usable answer came. A refusal, by the user or by Google, shows the consent page again.
    void connect(Listener listener);

    /// Sends a request with the access token. An answer of any status is no error. Without a token, or for an address
    /// that is not HTTPS, nothing is sent and the listener hears of an error inside this call.
    void api(const std::string& url, const std::string& method, const Listener& listener);

private:
    void authenticateUser();
    void startServer();
    void redirectCallback(std::string_view requestLine);
    void endAuthorization();

    void requestCredentials(const std::string& code);
    void requestToken(const std::string& refreshToken);
    void postToTokenEndpoint(std::string form);
    void requestCredentialsCallback(const platform::HttpResponse& response);
    void finish(bool isError, const platform::HttpResponse& response);

    [[nodiscard]] std::optional<std::string> storedRefreshToken() const;
    void saveRefreshToken(const std::string& refreshToken);
    [[nodiscard]] std::string redirectUri() const;

    const platform::Platform platform_;
    const Settings settings_;
    std::optional<std::string> accessToken_;

    // The sign-in that is running.
    Listener listener_;
    std::string state_;  ///< Only the consent page knows it, so a redirect that carries it comes from there.
    std::unique_ptr<platform::Service> redirectListener_;
    std::unique_ptr<platform::WebPage> page_;
    base::Lifetime signIn_;

    base::Lifetime lifetime_;
};

}  // namespace core
