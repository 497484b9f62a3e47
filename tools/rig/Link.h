#pragma once

#include "engine/Time.h"
#include "platform/Http.h"
#include "platform/Sockets.h"
#include "protocol/Message.h"

#include <limits>
#include <list>

namespace local_server {
class Server;
}

namespace rig {

/// The network between the client and the local server, in memory and on the engine's clock. Every host is that
/// server. Set its members at any time to make it misbehave.
class Link : public platform::Sockets, public platform::Http {
public:
    enum class Weather {
        Clear,
        Refusing,    ///< New connections and requests fail at once.
        Distrusted,  ///< Likewise, but in the TLS handshake.
        Silent,      ///< Nothing moves until it clears, and what waits too long times out.
    };

    /// A message, or the body of a request to "/api" or of its answer.
    struct Crossing {
        bool toServer = false;
        bool overSocket = false;
        engine::Duration time;
        protocol::Type type{};
        std::string text;
    };

    /// What befalls one message on a socket. Those behind a delayed one wait for it.
    struct Fate {
        bool isLost = false;
        engine::Duration delay{};
        std::optional<engine::Duration> repeatAfter;  ///< A copy sets out so much later.
    };

    explicit Link(local_server::Server& server);
    ~Link() override;

    Weather weather = Weather::Clear;
    engine::Duration latency{};  ///< Each way.

    // The most bytes that one read gives and one write takes.
    std::size_t readLimit = std::numeric_limits<std::size_t>::max();
    std::size_t writeLimit = std::numeric_limits<std::size_t>::max();

    /// Asked for every message on a socket, in either direction.
    std::function<Fate()> fate;

    /// Answers a request in the server's place, when it returns something.
    std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)> intercept;

    /// Changes each message of the server on its way, on either channel.
    std::function<std::string(std::string_view)> tamper;

    /// Breaks every socket. What is under way is lost.
    void cut();

    /// The next `count` messages of that type vanish on their way to the server, or to the client.
    void loseSent(protocol::Type type, int count = 1) { losses_[{true, type}] = count; }
    void loseReceived(protocol::Type type, int count = 1) { losses_[{false, type}] = count; }

    /// Puts something on the open socket, as if the server had written it.
    void inject(std::string_view bytes);
    void inject(const protocol::ServerMessage& message) { inject(message.encode()); }

    [[nodiscard]] int openSockets() const;

    /// What each side wrote since `clearLog`, on either channel, oldest first, whether or not it arrived.
    [[nodiscard]] std::vector<protocol::Envelope> sent(protocol::Type type) const;
    [[nodiscard]] std::vector<protocol::ServerMessage> received(protocol::Type type) const;
    [[nodiscard]] const std::vector<Crossing>& log() const { return log_; }
    [[nodiscard]] const std::vector<platform::HttpRequest>& requests() const { return requests_; }
    void clearLog();

    /// The last `count` messages but for keep-alives, a line each, with their types by name.
    [[nodiscard]] std::string transcript(std::size_t count) const;

    /// Moves what is due. Called once a frame.
    void pump();

    /// Forgets all that is under way, for the end of a run.
    void reset();

    [[nodiscard]] std::unique_ptr<platform::Connection> connect(const Options& options) override;
    void request(platform::HttpRequest request, base::Callback<const platform::HttpResponse&> onResponse) override;

private:
    class Pipe;
    struct Exchange;

    /// Logs a message, and tells whether it gets through.
    bool carries(bool toServer, bool overSocket, std::string_view text);

    [[nodiscard]] std::string tampered(std::string_view text) const;
    [[nodiscard]] std::optional<platform::HttpResponse> progress(Exchange& exchange);
    [[nodiscard]] std::optional<platform::HttpResponse> serve(const platform::HttpRequest& request);

    local_server::Server& server_;
    std::vector<Pipe*> pipes_;
    std::list<Exchange> exchanges_;
    std::map<std::pair<bool, protocol::Type>, int> losses_;
    std::vector<Crossing> log_;
    std::vector<platform::HttpRequest> requests_;
};

}  // namespace rig
