/*
 * Tests the listener that serves web requests and the game's socket protocol on one TLS port, and
 * the HTTP parser behind it. `talk` starts a listener with a given certificate, connects a TLS
 * client that trusts only the test's own authority, and returns the bytes that come back. Both
 * ends run in one thread, so the tests pump the Qt event loop instead of blocking.
 */
#include "local_server/net/Listener.h"

#include "local_server/Server.h"
#include "local_server/net/Http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <gmock/gmock.h>

namespace local_server {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

// The body is exactly 23 bytes long. The header's name is written with a small "l" in "length", so
// the parser has to ignore case.
constexpr auto keepAlivePost = "POST /api HTTP/1.1\r\nContent-length: 23\r\n\r\n{\"group\":10,\"type\":102}";

struct TlsPort : testing::Test {
    // QCoreApplication keeps a reference to this count, so it has to be declared first and outlive
    // the application.
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    Identity authority = makeAuthority();
    Server server;

    /// Connects, writes after `delay`, and gives what comes back up to a closing brace, or else the connection's end.
    std::string talk(const Identity& identity, const char* text, const QByteArrayList& protocols = {},
                     std::chrono::milliseconds delay = 0ms, bool toTheEnd = false)
    {
        const Listener listener(server, {.tls = identity});
        QSslConfiguration configuration;
        configuration.setCaCertificates(QSslCertificate::fromData(authority.certificate.c_str()));
        configuration.setAllowedNextProtocols(protocols);
        QSslSocket socket;
        socket.setSslConfiguration(configuration);
        socket.connectToHostEncrypted("127.0.0.1", listener.port());

        // Waits by processing events, as a blocking wait on the socket would keep the listener
        // from running. It also stops when the connection ends, so a failed handshake does not
        // cost the full ten seconds.
        const auto runUntil = [&](QDeadlineTimer deadline, auto done) {
            while (!done() && socket.state() != QSslSocket::UnconnectedState && !deadline.hasExpired())
                QCoreApplication::processEvents();
        };
        runUntil(10s, [&] { return socket.isEncrypted(); });
        runUntil(delay, [] { return false; });
        // After a failed handshake nothing is sent, and the answer stays empty.
        if (socket.isEncrypted())
            socket.write(text);
        QByteArray answer;
        runUntil(10s, [&] { return (answer += socket.readAll()).endsWith('}') && !toTheEnd; });
        return (answer + socket.readAll()).toStdString();
    }
};

TEST_F(TlsPort, CarriesBothChannels)
{
    const auto identity = makeCertificate(authority);
    // A client that says nothing is greeted with a message of the socket protocol.
    EXPECT_EQ(talk(identity, ""), R"({"code":4,"group":10,"type":103})");
    EXPECT_THAT(talk(identity, keepAlivePost), EndsWith("\r\n\r\n{\"code\":1,\"group\":10,\"type\":102}"));
    // This client offers web protocols in the handshake and then stays silent for 300 ms. Its
    // answer must begin with the HTTP status, so no greeting may have been sent in the meantime.
    EXPECT_THAT(talk(identity, keepAlivePost, {"h2", "http/1.1"}, 300ms), StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(talk(identity, "GET /nothing HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404 "));
}

TEST_F(TlsPort, KeepsAWebConnectionOpenTillTheClientAsksToCloseIt)
{
    const std::string post = keepAlivePost;
    const std::string answer = "{\"code\":1,\"group\":10,\"type\":102}";
    const std::string closing = "GET /nothing HTTP/1.1\r\nConnection: Close\r\n\r\n";
    // Three requests are written at once. The first answer already ends in a brace, so the reading
    // has to go on till the connection closes.
    const auto all = talk(makeCertificate(authority), (post + post + closing).c_str(), {"http/1.1"}, 0ms, true);

    // The next status line must follow the body directly, which shows that one connection carried
    // both answers.
    const std::string kept = "Connection: keep-alive\r\n\r\n" + answer + "HTTP/1.1 ";
    const auto first = all.find(kept);
    ASSERT_NE(first, std::string::npos) << all;
    EXPECT_NE(all.find(kept, first + kept.size()), std::string::npos) << all;
    EXPECT_THAT(all, EndsWith("Connection: close\r\n\r\nNot found\n"));
}

TEST(Http, AnHttp10ClientKeepsItsConnectionOnlyWhenItAsks)
{
    const auto request = [](const char* text) { return std::get<HttpRequest>(parseHttpRequest(text)); };
    EXPECT_TRUE(keepsConnection(request("GET / HTTP/1.1\r\n\r\n")));
    EXPECT_FALSE(keepsConnection(request("GET / HTTP/1.1\r\nConnection: close\r\n\r\n")));
    EXPECT_FALSE(keepsConnection(request("GET / HTTP/1.0\r\n\r\n")));
    EXPECT_TRUE(keepsConnection(request("GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n")));
}

// The client must refuse a certificate for another name, one that ran out a day ago, and one
// signed by an authority it does not know. An empty answer means that not even the greeting was
// received.
TEST_F(TlsPort, BadCertificatesAreReallyBad)
{
    using std::chrono::days;
    EXPECT_EQ(talk(makeCertificate(authority, {.names = "DNS:other.example"}), ""), "");
    EXPECT_EQ(talk(makeCertificate(authority, {.validFrom = days(-9), .validUntil = days(-1)}), ""), "");
    EXPECT_EQ(talk(makeCertificate(makeAuthority()), ""), "");
}

TEST(Http, WaitsForAWholeRequestAndRefusesNonsense)
{
    const std::string_view whole = keepAlivePost;
    // Each shorter beginning of the request, the empty one included, means waiting for more and
    // not an error.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(std::get<HttpTrouble>(parseHttpRequest(whole.substr(0, size))), HttpTrouble::Unfinished);
    // A negative or far too long length is refused from the header alone, without waiting for a
    // body.
    for (const auto* text : {"nonsense\r\n\r\n", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
                             "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"})
        EXPECT_EQ(std::get<HttpTrouble>(parseHttpRequest(text)), HttpTrouble::Malformed) << text;
}

}  // namespace
}  // namespace local_server
