/*
 * Signs the user in and sends requests with the resulting access token. connect either trades a
 * stored refresh token for an access token or opens the consent page and waits for its redirect,
 * whose code is then traded instead. Both ways meet in postToTokenEndpoint and
 * requestCredentialsCallback, which stores what came and ends through finish, or goes back to the
 * consent page. Callbacks of a sign-in are bound to signIn_, those of api to lifetime_.
 */
#include "core/googleConnect.h"

#include "base/Json.h"
#include "engine/Codecs.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "generated/BuildSettings.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Sockets.h"
#include "platform/WebView.h"

#include <fmt/core.h>

#include <algorithm>

namespace core {
namespace {

using base::Json;

constexpr auto credentialName = "googleAccount.json";
// In content coordinates; popupArea turns it into fractions of the screen.
constexpr engine::Rect popup{{10, 40}, {300, 440}};

/// A query or a form's body.
std::string encoded(std::initializer_list<std::pair<std::string_view, std::string_view>> parameters)
{
    std::string text;
    // Only the values are encoded, so names must need no encoding themselves.
    for (const auto& [name, value] : parameters)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, engine::percentEncoded(value));
    return text;
}

/// What follows the "?" in a line such as "GET /?code=4%2Fx&state=17 HTTP/1.1"; empty for any other request.
std::string_view queryOf(std::string_view requestLine)
{
    for (const std::string_view start : {"GET /?", "GET ?"}) {
        if (requestLine.starts_with(start)) {
            requestLine.remove_prefix(start.size());
            return requestLine.substr(0, requestLine.find(' '));
        }
    }
    return {};
}

/// The decoded value of a parameter; empty when the query lacks it.
std::string parameterOf(std::string_view query, std::string_view name)
{
    // With "&" at both ends, the first and last parameters are found like the others, and only
    // whole names match: "code" is not found in "xcode=4". The closing "&" also ends the last
    // value.
    const std::string list = fmt::format("&{}&", query);
    const std::string key = fmt::format("&{}=", name);
    const auto found = list.find(key);
    if (found == std::string::npos)
        return {};
    const auto start = found + key.size();
    std::string value = list.substr(start, list.find('&', start) - start);
    // Comes before the decoding, so that a plus sign sent as "%2B" survives.
    std::ranges::replace(value, '+', ' ');
    return engine::percentDecoded(value);
}

platform::WebView::Area popupArea()
{
    const engine::Rect& screen = engine::runtime().stage().screen();
    // On a screen of 320 by 568 with its corner at (0, -44), the top is (40 + 44) / 568, about
    // 0.148, and the width 300 / 320, about 0.94.
    return {(popup.x - screen.x) / screen.width, (popup.y - screen.y) / screen.height, popup.width / screen.width,
            popup.height / screen.height};
}

// The result refers into `response` and must not outlive it.
const std::string& textOf(const platform::HttpResponse& response)
{
    return response.isError() ? response.error : response.body;
}

/// What the listener throws does not come back to the caller.
void tell(const GoogleConnect::Listener& listener, const GoogleConnect::Event& event)
{
    engine::runtime().handle([&] { listener(event); });
}

}  // namespace

GoogleConnect::Settings GoogleConnect::Settings::ofThisBuild()
{
    return {.client_id = build::GOOGLE_CLIENT_ID,
            .client_secret = build::GOOGLE_CLIENT_SECRET,
            .scope = build::GOOGLE_SCOPE,
            .authorizationEndpoint = build::GOOGLE_AUTHORIZATION_URL,
            .tokenEndpoint = build::GOOGLE_TOKEN_URL};
}

GoogleConnect::GoogleConnect(const platform::Platform& platform, Settings settings)
    : platform_(platform), settings_(std::move(settings))
{
}

// Defined here because the header only declares the types that the unique_ptrs delete.
GoogleConnect::~GoogleConnect() = default;

void GoogleConnect::connect(Listener listener)
{
    listener_ = std::move(listener);
    // Done before anything new starts, so that an answer still due to the earlier sign-in does not
    // reach the new listener. The earlier listener is dropped without a call, and an access token
    // already held stays in use until another replaces it.
    signIn_.renew();
    endAuthorization();
    if (const auto refreshToken = storedRefreshToken())
        requestToken(*refreshToken);
    else
        authenticateUser();
}

void GoogleConnect::api(const std::string& url, const std::string& method, const Listener& listener)
{
    // Holds its own copy of the listener, since the answer can come after this call has returned.
    const auto answer = [listener](bool isError, const std::string& response) {
        tell(listener, {"apiResponse", isError, response});
    };
    if (!accessToken_)
        return answer(true, "Token not aquired.");
    if (!url.starts_with("https://"))
        return answer(true, "The token is sent over HTTPS only.");

    // Bound to lifetime_ and not to signIn_, so a new connect leaves running requests alone.
    platform_.http.request({.method = method, .url = url, .headers = {{"Authorization", "Bearer " + *accessToken_}}},
                           {lifetime_, [answer](const platform::HttpResponse& response) {
                                answer(response.isError(), textOf(response));
                            }});
}

void GoogleConnect::authenticateUser()
{
    // Each attempt gets a new state, so a redirect from an earlier page no longer matches. Padding
    // keeps each half at 16 digits or more.
    state_ = fmt::format("{:016x}{:016x}", platform_.device.randomNumber(), platform_.device.randomNumber());
    // Listening starts before the page opens, so that even an immediate redirect is caught.
    startServer();

    const std::string query = encoded({{"scope", settings_.scope},
                                       {"redirect_uri", redirectUri()},
                                       {"response_type", "code"},
                                       {"client_id", settings_.client_id},
                                       {"state", state_}});
    page_ = platform_.webView.open(settings_.authorizationEndpoint + "?" + query, popupArea(), {});
}

void GoogleConnect::startServer()
{
    const auto onLine = [this](const std::string& line) { redirectCallback(line); };
    redirectListener_ = platform_.loopback.awaitLine(settings_.redirectPort, {signIn_, onLine});
}

void GoogleConnect::redirectCallback(std::string_view requestLine)
{
    const std::string_view query = queryOf(requestLine);
    const std::string code = parameterOf(query, "code");
    // A refusal brings no code and so counts as not granted, as does a code with a foreign state.
    // This is settled before authenticateUser replaces state_.
    const bool isGranted = !code.empty() && parameterOf(query, "state") == state_;

    // Frees the port, which a new attempt listens on again. The code is a copy, so it does not
    // depend on the listener.
    endAuthorization();
    if (isGranted)
        requestCredentials(code);
    else
        authenticateUser();
}

void GoogleConnect::endAuthorization()
{
    redirectListener_.reset();
    page_.reset();
}

void GoogleConnect::requestCredentials(const std::string& code)
{
    // OAuth wants the same redirect URI here as in the consent request; both take it from
    // redirectUri.
    postToTokenEndpoint(encoded({{"code", code},
                                 {"client_id", settings_.client_id},
                                 {"client_secret", settings_.client_secret},
                                 {"redirect_uri", redirectUri()},
                                 {"grant_type", "authorization_code"}}));
}

void GoogleConnect::requestToken(const std::string& refreshToken)
{
    postToTokenEndpoint(encoded({{"refresh_token", refreshToken},
                                 {"client_id", settings_.client_id},
                                 {"client_secret", settings_.client_secret},
                                 {"grant_type", "refresh_token"}}));
}

void GoogleConnect::postToTokenEndpoint(std::string form)
{
    platform_.http.request({.method = "POST",
                            .url = settings_.tokenEndpoint,
                            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                            .body = std::move(form)},
                           {signIn_, [this](const auto& response) { requestCredentialsCallback(response); }});
}

void GoogleConnect::requestCredentialsCallback(const platform::HttpResponse& response)
{
    // The body alone decides, not the HTTP status. Without readable JSON there is neither an error
    // nor a token, so the sign-in fails below but the stored refresh token is kept for another
    // try.
    const Json answer = Json::parse(response.body).value_or(Json());
    if (!answer["error"].isNull()) {
        // The stored token goes first; otherwise the next connect would send it again.
        platform_.credentials.remove(credentialName);
        return authenticateUser();
    }

    const auto accessToken = answer["access_token"].asString();
    if (!accessToken)
        return finish(true, response);
    accessToken_ = accessToken;
    // An answer may carry no new refresh token; the stored one then stays.
    if (const auto refreshToken = answer["refresh_token"].asString())
        saveRefreshToken(*refreshToken);
    finish(false, response);
}

void GoogleConnect::finish(bool isError, const platform::HttpResponse& response)
{
    // The member is emptied before the call, so a listener may call connect again without its new
    // listener being lost.
    tell(std::exchange(listener_, {}), {"connected", isError, textOf(response)});
}

std::optional<std::string> GoogleConnect::storedRefreshToken() const
{
    // A missing or unreadable record gives no token, which leads connect to the consent page.
    const std::string stored = platform_.credentials.read(credentialName).value_or("");
    return Json::parse(stored).value_or(Json())["refreshToken"].asString();
}

void GoogleConnect::saveRefreshToken(const std::string& refreshToken)
{
    platform_.credentials.store(credentialName, Json::object({{"refreshToken", refreshToken}}).dump());
}

std::string GoogleConnect::redirectUri() const
{
    return fmt::format("http://127.0.0.1:{}", settings_.redirectPort);
}

}  // namespace core
