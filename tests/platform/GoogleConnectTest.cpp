/*
 * Runs the Google sign-in module against a local TLS server that plays the token endpoint and an
 * API. The test acts as the browser: it reads the address of the page the module opened and sends
 * the redirect to the module's loopback port by hand. Events, posted forms, stored credentials and
 * the state of the page are recorded in the fixture and compared after each step.
 */
#include "core/googleConnect.h"

#include "DesktopTest.h"
#include "local_server/Server.h"
#include "local_server/net/Listener.h"
#include "rig/Fakes.h"

#include <fmt/core.h>

namespace core {
namespace {

constexpr auto credentialName = "googleAccount.json";
constexpr auto storedToken = R"({"refreshToken":"1/old"})";

/// The module on real sockets, with a stand-in for Google behind real TLS. The test plays the browser.
class GoogleSignIn : public DesktopTest {
protected:
    GoogleSignIn()
    {
        // Reads tokenAnswer when the request arrives, so a test can change the answer between two
        // sign-ins.
        standIn.addWebRoute({"POST", "/token", [this](const local_server::HttpRequest& request) {
                                 forms.push_back(request.body);
                                 return local_server::HttpResponse{.body = tokenAnswer};
                             }});
        // Echoes the authorization header, so the response itself shows which token was sent. The
        // status 403 also shows that an HTTP refusal is passed on as an answer and not as an
        // error.
        standIn.addWebRoute(
            {"GET", "/me", [](const local_server::HttpRequest& request) {
                 return local_server::HttpResponse{403, "text/plain", request.headers.at("authorization")};
             }});
    }

    [[nodiscard]] GoogleConnect::Listener recorder()
    {
        return {lifetime, [this](const GoogleConnect::Event& event) { events.push_back(event); }};
    }

    // Hands over the one event and empties the list. An event left unread would make the next call
    // fail its count.
    GoogleConnect::Event nextEvent()
    {
        waitUntil([&] { return !events.empty(); });
        EXPECT_EQ(events.size(), 1U);
        return std::exchange(events, {}).front();
    }

    // Works because state is the last parameter of the page's address.
    [[nodiscard]] std::string state() const { return popup.url.substr(popup.url.rfind('=') + 1); }

    /// Returns when the module has closed the page that was open, or replaced it.
    void redirect(const std::string& target)
    {
        const std::string page = popup.url;
        const auto browser = services.sockets.connect({"127.0.0.1", redirectPort, false});
        // Tries again until the connection is up and takes the bytes.
        waitUntil([&] { return browser->write("GET " + target + " HTTP/1.1\r\n\r\n") > 0; });
        waitUntil([&] { return popup.openPages == 0 || popup.url != page; });
    }

    std::string tokenAnswer = R"({"access_token":"ya.1","refresh_token":"1/new"})";
    std::vector<std::string> forms;
    std::vector<GoogleConnect::Event> events;

    local_server::Server standIn;
    // Optional, so that a test can shut the endpoint down with reset().
    std::optional<local_server::Listener> listener{
        std::in_place, standIn, local_server::ListenerOptions{.tls = local_server::makeCertificate(authority)}};
    const std::string site = fmt::format("127.0.0.1:{}", listener->port());
    // A temporary server picks a free port and releases it at once, for the module to listen on.
    const int redirectPort = RawServer().serverPort();

    rig::FakeCredentials credentials;
    rig::FakeWebView popup;
    // Uses site, redirectPort and the fakes, so it has to be declared after them. The secret
    // contains "&" to show whether it is encoded in the forms.
    GoogleConnect google{
        {services.files, credentials, services.sockets, services.http, services.loopback, services.sound,
         services.device, services.photos, popup, services.store, services.ads, services.push, services.sms,
         services.social},
        {"id", "s&cret", "email profile", "https://" + site + "/auth", "https://" + site + "/token", redirectPort}};
};

TEST_F(GoogleSignIn, ExchangesTheCodeOfAConsentAndKeepsTheRefreshToken)
{
    const std::string redirectUri = fmt::format("http%3A%2F%2F127.0.0.1%3A{}", redirectPort);
    // A stored credential that cannot be read counts as none, so the page opens.
    credentials.secrets[credentialName] = "not JSON";
    google.connect(recorder());
    EXPECT_EQ(popup.url, fmt::format("https://{}/auth?scope=email%20profile&redirect_uri={}&response_type=code"
                                     "&client_id=id&state={}",
                                     site, redirectUri, state()));

    // The code decodes to "4/x&scope=all". It must be encoded again in the form below; left
    // decoded, its "&" would split it into two fields.
    redirect("/?state=" + state() + "&code=4%2Fx%26scope%3Dall&scope=email");
    const auto event = nextEvent();

    EXPECT_EQ(std::tie(event.name, event.isError, event.response), std::tuple("connected", false, tokenAnswer));
    EXPECT_EQ(forms, std::vector{"code=4%2Fx%26scope%3Dall&client_id=id&client_secret=s%26cret&redirect_uri=" +
                                 redirectUri + "&grant_type=authorization_code"});
    EXPECT_EQ(credentials.secrets[credentialName], R"({"refreshToken":"1/new"})");
    EXPECT_EQ(popup.openPages, 0);
}

TEST_F(GoogleSignIn, ShowsThePageAgainAfterARefusalOrAForgedRedirect)
{
    // The second connect() replaces this listener and the first page, whose state is no longer
    // valid from then on.
    google.connect({lifetime, [](const auto&) { ADD_FAILURE() << "a replaced listener was called"; }});
    const std::string staleState = state();
    google.connect(recorder());

    // These are an old state, no state, no parameters, a refusal, an empty code and a wrong path.
    // "{}" becomes the state of the page open at that moment, which is new each time round.
    for (const std::string& target : {"/?code=forged&state=" + staleState, std::string("/?code=forged"),
                                      std::string("/"), std::string("/?error=access_denied&state={}"),
                                      std::string("/?code=&state={}"), std::string("/other?code=x&state={}")}) {
        redirect(fmt::format(fmt::runtime(target), state()));
        ASSERT_EQ(popup.openPages, 1) << target;
    }
    EXPECT_TRUE(events.empty());

    redirect("/?code=good&state=" + state());
    EXPECT_FALSE(nextEvent().isError);
    // A single form means that none of the rejected redirects led to a token request.
    EXPECT_EQ(forms.size(), 1U);
}

TEST_F(GoogleSignIn, RefreshesWithoutThePageUntilTheStoredTokenIsRejected)
{
    credentials.secrets[credentialName] = storedToken;
    tokenAnswer = R"({"access_token":"ya.2"})";
    google.connect(recorder());
    EXPECT_FALSE(nextEvent().isError);
    EXPECT_EQ(forms.back(), "refresh_token=1%2Fold&client_id=id&client_secret=s%26cret&grant_type=refresh_token");
    // The answer brings no new refresh token, so the old one has to stay.
    EXPECT_EQ(credentials.secrets[credentialName], storedToken);
    EXPECT_EQ(popup.url, "");

    tokenAnswer = R"({"error":"invalid_grant"})";
    google.connect(recorder());
    waitUntil([&] { return popup.openPages == 1; });
    // "invalid_grant" makes the stored token useless: it is deleted and the page opens, with no
    // event until the user has answered.
    EXPECT_TRUE(credentials.secrets.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(GoogleSignIn, ReportsAnUnusableOrMissingAnswerAndKeepsTheStoredToken)
{
    credentials.secrets[credentialName] = storedToken;
    // Neither an unreadable answer nor an unreachable server says anything against the token, so
    // unlike "invalid_grant" they must not delete it.
    tokenAnswer = "<html>Busy</html>";
    google.connect(recorder());
    EXPECT_TRUE(nextEvent().isError);

    listener.reset();
    google.connect(recorder());
    EXPECT_TRUE(nextEvent().isError);
    EXPECT_EQ(credentials.secrets[credentialName], storedToken);
}

TEST_F(GoogleSignIn, SendsTheBearerTokenOverHttpsOnly)
{
    google.api("https://" + site + "/me", "GET", recorder());
    EXPECT_EQ(nextEvent().response, "Token not aquired.");
    credentials.secrets[credentialName] = storedToken;
    google.connect(recorder());
    nextEvent();

    RawServer plain("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    google.api(plain.url(), "GET", recorder());
    EXPECT_TRUE(nextEvent().isError);
    // No connection at all: the plain address is refused before anything is sent, so the token
    // never leaves unencrypted.
    EXPECT_EQ(plain.connections, 0);

    google.api("https://" + site + "/me", "GET", recorder());
    const auto event = nextEvent();
    EXPECT_EQ(std::tie(event.name, event.isError, event.response), std::tuple("apiResponse", false, "Bearer ya.1"));
}

}  // namespace
}  // namespace core
