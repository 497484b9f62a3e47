/*
 * Sets up the real desktop platform for tests that use real sockets and real time. RawServer plays
 * a crude peer on a free loopback port, and fetch() turns the asynchronous HTTP service into a
 * plain call. The fixture's members depend on each other: the authority and the folder must exist
 * before the desktop is built from them.
 */
#include "DesktopTest.h"

#include "platform/desktop/Disk.h"
#include "rig/Rig.h"

#include <QTcpSocket>

using namespace platform;

namespace {

engine::Runtime::Options runtimeOptions()
{
    // The toolkit has to be there before the runtime is built.
    rig::needToolkit();
    return {.resourceFolder = desktop::resourceFolder()};
}

desktop::Desktop::Options profileIn(const std::string& folder, const local_server::Identity& authority)
{
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");  // Keeps the developer's keyring out of it.
    desktop::replaceFile(folder + "/ca.pem", authority.certificate);
    return {.profileFolder = folder, .resourceFolder = desktop::resourceFolder(), .authorityFile = folder + "/ca.pem"};
}

}  // namespace

RawServer::RawServer(const std::optional<std::string>& reply)
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, [this, reply] {
        while (QTcpSocket* caller = nextPendingConnection()) {
            ++connections;
            connect(caller, &QTcpSocket::readyRead, [caller, reply] {
                caller->readAll();
                // Without a reply the connection stays open and silent, which leaves the caller
                // waiting.
                if (reply) {
                    caller->write(QByteArray::fromStdString(*reply));
                    // Qt sends what is still buffered before it closes the connection.
                    caller->disconnectFromHost();
                }
            });
        }
    });
}

std::string RawServer::url(const std::string& scheme) const
{
    return scheme + "://127.0.0.1:" + std::to_string(serverPort()) + "/api";
}

DesktopTest::DesktopTest()
    : runtime(runtimeOptions()), desktop(profileIn(folder.path(), authority), rig::post), outside(rig::post)
{
    runtime.unhandledError.listen(lifetime, [](const auto& error) { ADD_FAILURE() << error.message; });
}

HttpResponse DesktopTest::fetch(HttpRequest request)
{
    std::optional<HttpResponse> answer;
    services.http.request(std::move(request), {lifetime, [&](const HttpResponse& response) { answer = response; }});
    // The callback must arrive later through the event loop, never from within request().
    EXPECT_FALSE(answer) << "answered inside the call";
    waitUntil([&] { return answer.has_value(); });
    return *answer;
}
