/*
 * Connects the client's application to a local server over loopback TLS and judges the outcome by
 * the notices the client raises and by what the server saw. The fixture starts the listener first,
 * because the application needs its port, and a test can later swap the certificate on that port.
 * Callbacks fill shared vectors, which the tests poll with waitUntil.
 */
#include "DesktopTest.h"
#include "core/Application.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "engine/Codecs.h"
#include "local_server/Server.h"
#include "local_server/net/Listener.h"

#include <algorithm>

namespace {

using namespace Constants;
using core::NetworkNotice;
using local_server::makeCertificate;

/// The client's services and the local server, with real TLS on loopback between them.
class Tls : public DesktopTest {
protected:
    Tls()
    {
        server.accounts().open("lananh", server.now()).setPassword("lotus");
        server.received.listen(lifetime, [this](const auto& message) { arrived.push_back(message.envelope.type); });
        serve(makeCertificate(authority));
        application.emplace(services, HostOverrides{.server = ServerAddress{"127.0.0.1", port}});
        global().notice->addCallback(lifetime, [this](const core::Notice& notice) { notices.push_back(notice); });
        runtime.notify(engine::SystemEvent::Start);
    }

    /// Ends every connection, and goes on with another certificate on the same port.
    void serve(const local_server::Identity& identity)
    {
        // The first call passes port 0 and keeps the port that the listener reports; later calls
        // pass that port again. emplace destroys the old listener before it builds the new one, so
        // the port is free to be taken.
        listener.emplace(server, local_server::ListenerOptions{port, identity});
        port = listener->port();
    }

    void probe()
    {
        bool found = false;
        global().network->pingTavoroServer({lifetime, [&] { found = true; }}, {});
        waitUntil([&] { return found; });
    }

    void awaitNotice(NetworkNotice notice)
    {
        // Forgets earlier notices, so that a second wait for the same kind needs a new one, as
        // after the reconnection.
        notices.clear();
        waitUntil([&] { return std::ranges::count(notices, core::Notice(notice)) > 0; }, 20s);
    }

    // Members are destroyed in reverse order: the application goes first, and the listener goes
    // before the server it was given.
    local_server::Server server;
    std::optional<local_server::Listener> listener;
    std::uint16_t port = 0;
    std::vector<protocol::Type> arrived;
    std::vector<core::Notice> notices;
    std::optional<core::Application> application;
};

TEST_F(Tls, CarriesTheProbeTheSignInTheHandshakeTheKeepAliveAndAReconnection)
{
    probe();
    global().network->authenticate("lananh", engine::md5Hex("lotus"));
    awaitNotice(NetworkNotice::CONNECTED_TO_SERVER);
    const auto first = server.connections().of("lananh");
    ASSERT_TRUE(first);

    waitUntil([&] { return std::ranges::count(arrived, TYPE.CLIENT_NOOP) == 2; }, 30s);
    EXPECT_EQ(server.connections().of("lananh"), first);

    // Closed from the server's side; the test does not sign in again, so the client must reconnect
    // by itself.
    server.connections().close(*first);
    awaitNotice(NetworkNotice::CONNECTED_TO_SERVER);
    EXPECT_TRUE(server.connections().of("lananh"));
}

TEST_F(Tls, RefusesABadCertificateOnBothChannelsWithNothingSent)
{
    using std::chrono::days;
    const std::pair<const char*, local_server::Identity> cases[] = {
        {"wrong host name", makeCertificate(authority, {.names = "DNS:other.example"})},
        {"unknown authority", makeCertificate(local_server::makeAuthority())},
        {"expired", makeCertificate(authority, {.validFrom = days(-9), .validUntil = days(-2)})},
    };
    // Succeeds under the good certificate from the constructor, before the loop replaces it.
    probe();

    for (const auto& [fault, identity] : cases) {
        SCOPED_TRACE(fault);
        serve(identity);

        global().network->authenticate("lananh", engine::md5Hex("lotus"));
        awaitNotice(NetworkNotice::CANNOT_CONNECT_TO_SERVER);

        global().network->tcpConnect();
        global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE});
        awaitNotice(NetworkNotice::CONNECTION_IS_CLOSED);

        // This listener was made in this round, so its count covers both the sign-in and the
        // socket attempt above.
        EXPECT_EQ(listener->bytesReceived(), 0U);
    }
}

}  // namespace
