/*
 * Exercises the HTTP client, sockets, loopback listener and web view against small servers on
 * loopback. Raw servers give fixed replies or stay silent, which brings out cut-off answers,
 * hang-ups and timeouts; the upload test uses the full local server instead. Results arrive
 * through callbacks or by polling a connection, so each test waits on a condition before it checks
 * them.
 */
#include "DesktopTest.h"
#include "local_server/Server.h"
#include "local_server/net/Listener.h"
#include "rig/Fakes.h"

namespace platform {
namespace {

using Transport = DesktopTest;
using State = Connection::State;

TEST_F(Transport, OnlyAWholeAnswerHasAStatus)
{
    // The last reply promises 20 bytes and delivers 4, so its status must be 0 although the status
    // line said 200.
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", 404},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", 500},
        {"HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\nhalf", 0},
    };
    for (const auto& [reply, status] : cases) {
        const RawServer server(reply);
        EXPECT_EQ(fetch({.url = server.url()}).status, status) << reply;
    }
    EXPECT_TRUE(fetch({.url = "file://" + folder.path() + "/ca.pem"}).isError());
}

TEST_F(Transport, ARequestThatGetsNoAnswerIsNotSentAgain)
{
    const RawServer server("");

    EXPECT_TRUE(fetch({.method = "POST", .url = server.url(), .body = "pay 500"}).isError());
    // Gives a repeated request time to arrive; without the pause, the count could be checked too
    // early to notice one.
    wait(200ms);

    EXPECT_EQ(server.connections, 1);
}

TEST_F(Transport, AnUploadReachesTheWebHostWholeAndReportsItsProgress)
{
    local_server::Server server;
    local_server::HttpRequest arrived;
    server.addWebRoute({"POST", "/pictures", [&](const local_server::HttpRequest& request) {
                            arrived = request;
                            return local_server::HttpResponse{};
                        }});
    const local_server::Listener port(server, {.webOnly = true});
    const desktop::Trust trust({});
    // The request below names another host, yet reaches this port, because the client is given the
    // local address for its web host.
    desktop::HttpClient http(trust, "127.0.0.1:" + std::to_string(port.port()), rig::post);
    std::string body;
    // Makes 288,890 bytes: 238,890 digits and 50,000 NULs. As the numbers keep rising, a lost or
    // swapped block changes the body, and a NUL taken for its end would cut it after one digit.
    for (int number = 0; number < 50'000; ++number)
        body += std::to_string(number) + '\0';

    HttpProgress progress;
    int status = 0;
    http.request({.method = "POST",
                  .url = "http://www.velmarind.example/pictures",
                  .headers = {{"filename", "a.jpg"}},
                  .body = body,
                  .onUploadProgress = {lifetime, [&](HttpProgress reported) { progress = reported; }}},
                 {lifetime, [&](const HttpResponse& response) { status = response.status; }});
    waitUntil([&] { return status == 200; });

    // Compared inside EXPECT_TRUE, so a failure does not print both bodies.
    EXPECT_TRUE(arrived.body == body);
    EXPECT_EQ(arrived.headers["filename"], "a.jpg");
    EXPECT_EQ(progress.sent, std::ssize(body));
}

TEST_F(Transport, FramesTickWhileAServerHangsUntilBothChannelsTimeOut)
{
    const RawServer server;
    int frames = 0;
    runtime.enterFrame.listen(lifetime, [&] { ++frames; });

    const auto connection = services.sockets.connect({"127.0.0.1", server.serverPort(), true, 1s});
    // Nothing is accepted while the handshake is still pending.
    EXPECT_EQ(connection->write("early"), 0U);
    EXPECT_TRUE(fetch({.url = server.url("https"), .timeout = 1s}).isError());
    waitUntil([&] { return connection->state() != State::Connecting; });

    EXPECT_EQ(connection->state(), State::HandshakeFailed);
    // Frames must go on during the waits of a second; a call that blocked the loop would starve
    // the counter.
    EXPECT_GE(frames, 5);
}

TEST_F(Transport, WhatCameBeforeTheServerHungUpCanStillBeRead)
{
    const RawServer server("goodbye");
    const auto connection = services.sockets.connect({"127.0.0.1", server.serverPort(), false});
    // write takes 0 bytes until the connection is open, so it is retried.
    waitUntil([&] { return connection->write("hello") > 0; });
    wait(300ms);

    // The server's reply is still unread, which keeps the state Open; it becomes Closed only as
    // the loop below reads.
    EXPECT_EQ(connection->state(), State::Open);
    std::string heard;
    waitUntil([&] {
        // Reads before looking at the state, so that bytes delivered along with the closing are
        // not missed.
        heard += connection->read();
        return connection->state() == State::Closed;
    });
    EXPECT_EQ(heard, "goodbye");
}

TEST_F(Transport, TheLoopbackListenerTakesOneLineAndFreesItsPort)
{
    // The temporary server finds a free port and gives it up at the end of this statement.
    const int port = RawServer().serverPort();
    std::string heard;
    const auto listening = services.loopback.awaitLine(port, {lifetime, [&](const auto& line) { heard = line; }});
    ASSERT_TRUE(listening);
    EXPECT_FALSE(services.loopback.awaitLine(port, {}));

    const auto browser = services.sockets.connect({"127.0.0.1", port, false});
    waitUntil([&] { return browser->write("GET /?code=4/x HTTP/1.1\r\nHost: here\r\n") > 0; });
    waitUntil([&] { return !heard.empty(); });

    EXPECT_EQ(heard, "GET /?code=4/x HTTP/1.1");
    // The port can be taken again although the first handle is still held: one line ends the
    // listening.
    EXPECT_TRUE(services.loopback.awaitLine(port, {}));
}

TEST_F(Transport, TheWebViewOpensNothingButWebAddresses)
{
    std::string reason;
    const auto page = services.webView.open("file:///etc/passwd", {}, {lifetime, [&](auto& text) { reason = text; }});

    waitUntil([&] { return !reason.empty(); }, 60s);

    EXPECT_EQ(reason, "Not a web address");
}

}  // namespace
}  // namespace platform
