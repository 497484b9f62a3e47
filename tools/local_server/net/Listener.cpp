/*
 * Accepts connections on the local host and sorts each into web requests or a game socket, both
 * led to the same Server. Port creates a Caller per connection, with TLS when configured, and the
 * Caller settles its kind by the negotiated protocol, the first byte or a spell of silence. From
 * then on its bytes go either to the server as they come or through the HTTP parser. The choice is
 * final: once `web_` or `gameSocket_` is set, the other is not taken up.
 */
#include "local_server/net/Listener.h"

#include "local_server/Server.h"
#include "local_server/net/Http.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

namespace local_server {
namespace {

/// An HTTP client speaks first, and a game socket waits to be asked. One that is silent for this long is the latter.
constexpr std::chrono::milliseconds patience{150};

QSslConfiguration configurationOf(const Identity& identity)
{
    const QSslCertificate certificate(QByteArray::fromStdString(identity.certificate));
    // The key must be an elliptic-curve one in PEM form, which is what makeCertificate produces.
    const QSslKey key(QByteArray::fromStdString(identity.key), QSsl::Ec);
    if (certificate.isNull() || key.isNull())
        throw std::runtime_error("cannot read the server's certificate or key");

    QSslConfiguration configuration;
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // Clients have no certificates; they show a token.
    // A client that agrees on this protocol during the handshake is known to be a web client
    // before it sends a byte; identify() relies on that.
    configuration.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
    return configuration;
}

/// One client's connection, which turns out to be a web request or a game socket. It deletes itself when it ends.
class Caller : public QSslSocket {
public:
    Caller(Server& server, std::size_t& bytesReceived, QObject* parent)
        : QSslSocket(parent), server_(server), bytesReceived_(bytesReceived)
    {
        connect(this, &QSslSocket::readyRead, this, &Caller::takeBytes);
        connect(this, &QSslSocket::disconnected, this, [this] {
            leaveServer();
            deleteLater();
        });
    }

    ~Caller() override
    {
        // Closing the socket in the base destructor can still emit `disconnected`, whose handler
        // would then run on a Caller already half destroyed.
        disconnect(this, nullptr, this, nullptr);
        // Needed when the Port is destroyed with the connection still open. After an ordinary end
        // this is the second call with the same id, so Server::disconnect has to accept that.
        leaveServer();
    }

    void expectWebRequest() { web_ = true; }

    /// Call once the transport is ready.
    void identify()
    {
        if (sslConfiguration().nextNegotiatedProtocol() == QSslConfiguration::NextProtocolHttp1_1)
            expectWebRequest();
        // `this` as the context cancels the timer if the Caller is deleted first. Bytes that have
        // arrived by then are taken before silence is judged.
        QTimer::singleShot(patience, this, [this] {
            takeBytes();
            if (!web_ && !gameSocket_ && state() == ConnectedState)
                openGameSocket();
        });
    }

private:
    void takeBytes()
    {
        const auto bytes = readAll().toStdString();
        if (bytes.empty())
            return;
        bytesReceived_ += bytes.size();
        // An HTTP request begins with a method name, so an opening brace marks a game socket that
        // spoke without being asked.
        if (!web_ && !gameSocket_ && bytes.starts_with('{'))
            openGameSocket();
        if (gameSocket_)
            return server_.receive(*gameSocket_, bytes);
        expectWebRequest();
        webBytes_ += bytes;
        answerWebRequest();
    }

    void openGameSocket()
    {
        // Sends small messages at once instead of gathering them into larger packets.
        setSocketOption(LowDelayOption, true);
        // Both callbacks hold `this`, so the server must be told to disconnect before the Caller
        // is gone; leaveServer() does that.
        gameSocket_ = server_.connect({
            .write = [this](std::string_view bytes) { write(bytes.data(), static_cast<qint64>(bytes.size())); },
            .close = [this] { disconnectFromHost(); },
        });
    }

    void leaveServer()
    {
        if (gameSocket_)
            server_.disconnect(*gameSocket_);
    }

    /// Answers each whole request that has come, in order. The connection stays open for more as long as the client
    /// wants, which spares it a handshake for each; a request that cannot be read ends it.
    void answerWebRequest()
    {
        // Ends on an empty or partial buffer, which parses as Unfinished, or when the connection
        // closes.
        while (state() == ConnectedState) {
            const auto parsed = parseHttpRequest(webBytes_);
            const auto* request = std::get_if<HttpRequest>(&parsed);
            if (!request && std::get<HttpTrouble>(parsed) == HttpTrouble::Unfinished)
                return;
            const bool staysOpen = request && keepsConnection(*request);
            const auto response = request ? server_.serve(*request) : HttpResponse{400, "text/plain", "Bad request\n"};
            // A malformed request has no known length, so there is no telling where the next would
            // begin and the whole buffer goes.
            webBytes_.erase(0, request ? request->length : webBytes_.size());
            write(QByteArray::fromStdString(httpText(response, staysOpen)));
            // Qt closes the connection after the pending response has been written.
            if (!staysOpen)
                return disconnectFromHost();
        }
    }

    Server& server_;
    std::size_t& bytesReceived_;
    std::optional<ConnectionId> gameSocket_;
    bool web_ = false;
    std::string webBytes_;
};

}  // namespace

class Listener::Port : public QTcpServer {
public:
    Port(Server& server, const ListenerOptions& options) : server_(server), webOnly_(options.webOnly)
    {
        // Comes before listening, so an unreadable identity throws without the port having been
        // opened.
        if (options.tls)
            tls_ = configurationOf(*options.tls);
        if (!listen(QHostAddress::LocalHost, options.port))
            throw std::runtime_error("port " + std::to_string(options.port) + ": " + errorString().toStdString());
    }

    std::size_t bytesReceived = 0;

private:
    void incomingConnection(qintptr descriptor) override
    {
        // The Port is the parent, so callers still connected are deleted along with it.
        auto* caller = new Caller(server_, bytesReceived, this);
        caller->setSocketDescriptor(descriptor);
        // Set before any byte is read, so that neither a brace nor silence can open a game socket
        // on this port.
        if (webOnly_)
            caller->expectWebRequest();
        if (!tls_)
            return caller->identify();
        // The negotiated protocol is known only after the handshake, so identify() waits for it.
        // Without TLS it runs at once.
        connect(caller, &QSslSocket::encrypted, caller, &Caller::identify);
        caller->setSslConfiguration(*tls_);
        caller->startServerEncryption();
    }

    Server& server_;
    bool webOnly_;
    std::optional<QSslConfiguration> tls_;
};

Listener::Listener(Server& server, const ListenerOptions& options) : port_(std::make_unique<Port>(server, options)) {}

// Defined here because Port is an incomplete type in the header, and unique_ptr needs the full one
// to delete it.
Listener::~Listener() = default;

std::uint16_t Listener::port() const
{
    return port_->serverPort();
}

std::size_t Listener::bytesReceived() const
{
    return port_->bytesReceived;
}

}  // namespace local_server
