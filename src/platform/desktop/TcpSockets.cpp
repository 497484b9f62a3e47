/*
 * Makes outgoing connections, plain or TLS, and a one-shot listener for a line from the same
 * machine. A connection is driven by socket signals and one timer: they move state_ on, while
 * callers poll state() and exchange bytes with read() and write(), none of which wait. The
 * listener hands over the first complete line through post_ and then stops listening.
 */
#include "platform/desktop/TcpSockets.h"

#include "platform/desktop/Trust.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace platform::desktop {
namespace {

constexpr qint64 longestLine = qint64{16} * 1024;

// Goes from Connecting to Open and ends in whatever failure_ holds at the time: Failed before the
// TCP connection stands, HandshakeFailed until it is open, Closed afterwards.
class TcpConnection : public Connection {
public:
    TcpConnection(const Sockets::Options& options, const Trust& trust) : tls_(options.tls)
    {
        // The class is no QObject, so deadline_ serves as the context of these connections, by
        // which the destructor can cut them all at once.
        QObject::connect(&socket_, &QSslSocket::connected, &deadline_, [this] { connected(); });
        QObject::connect(&socket_, &QSslSocket::encrypted, &deadline_, [this] { open(); });
        QObject::connect(&socket_, &QSslSocket::errorOccurred, &deadline_, [this] { end(); });
        QObject::connect(&socket_, &QSslSocket::disconnected, &deadline_, [this] { end(); });
        deadline_.callOnTimeout([this] {
            // Sets the outcome directly, so that it doesn't depend on abort() emitting a signal.
            end();
            socket_.abort();
        });
        deadline_.start(options.timeout);

        const auto host = QString::fromStdString(options.host);
        const auto port = static_cast<quint16>(options.port);
        socket_.setProxy(QNetworkProxy::NoProxy);
        if (tls_) {
            socket_.setSslConfiguration(trust.configuration(nullptr));
            socket_.connectToHostEncrypted(host, port);
        } else {
            socket_.connectToHost(host, port);
        }
    }

    ~TcpConnection() override
    {
        // From here on no signal may reach the half-destroyed object. The flush then hands over
        // what write() left in the buffer.
        socket_.disconnect(&deadline_);
        if (state_ == State::Open)
            socket_.flush();
    }

    // Bytes that came before the end still count as open. If the peer sends 5 bytes and closes,
    // this says Open until read() has taken them, then Closed.
    State state() const override
    {
        return state_ == State::Closed && socket_.bytesAvailable() > 0 ? State::Open : state_;
    }

    std::string read() override { return state() == State::Open ? socket_.readAll().toStdString() : std::string(); }

    // Returns how many bytes were taken, 0 on an error. It checks state_ and not state(), so after
    // the peer has closed it takes nothing, even while unread bytes make state() say Open.
    std::size_t write(std::string_view bytes) override
    {
        if (state_ != State::Open)
            return 0;
        const qint64 taken = socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
        return static_cast<std::size_t>(std::max<qint64>(taken, 0));
    }

private:
    void connected()
    {
        socket_.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        failure_ = State::HandshakeFailed;
        // Restarts the same interval, so the handshake gets a full timeout of its own: with 5
        // seconds, up to 5 to connect and 5 more for TLS. Without TLS the connection is ready at
        // once.
        if (tls_)
            deadline_.start();
        else
            open();
    }

    void open()
    {
        deadline_.stop();
        state_ = State::Open;
        failure_ = State::Closed;
    }

    // May run twice for one failure, on the error and on the disconnect. The result is the same,
    // as only connected() and open() change failure_.
    void end()
    {
        deadline_.stop();
        state_ = failure_;
    }

    bool tls_;
    State state_ = State::Connecting;
    State failure_ = State::Failed;  ///< What an error would mean at this point.
    QTimer deadline_;
    QSslSocket socket_;
};

class LineListener : public Service {
public:
    LineListener(Post post, base::Callback<const std::string&> onLine)
        : post_(std::move(post)), onLine_(std::move(onLine))
    {
        server_.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* caller = server_.nextPendingConnection())
                QObject::connect(caller, &QTcpSocket::readyRead, [this, caller] { readFrom(*caller); });
        });
    }

    bool listen(int port) { return server_.listen(QHostAddress::LocalHost, static_cast<quint16>(port)); }

private:
    // Runs whenever a caller has sent more. Several may be connected, and the first with a
    // complete line wins; isListening() is false after that, so later lines are ignored. A caller
    // with more than 16384 bytes and no line end is cut off.
    void readFrom(QTcpSocket& caller)
    {
        if (server_.isListening() && caller.canReadLine()) {
            const auto report = [this, line = caller.readLine().trimmed().toStdString()] { onLine_(line); };
            // The task uses this and may run later, so lifetime_ goes along with it.
            post_(base::Callback<>(lifetime_, report));
            server_.close();
            caller.close();
        } else if (caller.bytesAvailable() > longestLine) {
            caller.abort();
        }
    }

    Post post_;
    base::Callback<const std::string&> onLine_;
    base::Lifetime lifetime_;
    QTcpServer server_;
};

}  // namespace

std::unique_ptr<Connection> TcpSockets::connect(const Options& options)
{
    return std::make_unique<TcpConnection>(options, trust_);
}

std::unique_ptr<Service> TcpLoopback::awaitLine(int port, base::Callback<const std::string&> onLine)
{
    auto listener = std::make_unique<LineListener>(post_, std::move(onLine));
    // Fails when the port can't be had, for instance because another program listens on it; the
    // caller then gets null.
    if (!listener->listen(port))
        return nullptr;
    return listener;
}

}  // namespace platform::desktop
