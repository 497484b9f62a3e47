/*
 * Carries sockets and HTTP requests to a server in the same process, with the delays, losses,
 * repeats and failures that a test sets. Each pump opens waiting connections, hands due messages
 * to the server and moves the HTTP exchanges on. What the server writes to a socket waits in a
 * queue until the client reads it. Socket messages and API bodies pass through carries, which logs
 * them and decides whether they are lost.
 */
#include "rig/Link.h"

#include "engine/Runtime.h"
#include "local_server/Server.h"
#include "protocol/Framer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <deque>

namespace rig {
namespace {

using engine::Duration;
using engine::now;
using platform::HttpRequest;
using platform::HttpResponse;
using namespace protocol;

constexpr std::size_t longestTranscriptLine = 300;

std::string pathOf(const std::string& url)
{
    const auto slash = url.find('/', url.find("//") + 2);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

bool isApi(const HttpRequest& request)
{
    return pathOf(request.url) == "/api";
}

local_server::HttpRequest asServed(const HttpRequest& request)
{
    local_server::HttpRequest served{request.method, pathOf(request.url), request.body};
    for (auto [name, value] : request.headers) {
        std::string lowered = name;
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
        served.headers[lowered] = value;
    }
    return served;
}

Type typeOf(std::string_view text)
{
    return Envelope::decode(text).value_or(Envelope{}).type;
}

std::string nameOf(Type type)
{
    static const base::Json table = base::toJson(TYPE);
    for (const auto& [name, number] : table.members()) {
        if (number == base::Json(type))
            return name;
    }
    return "?";
}

template <class Message>
std::vector<Message> messagesOf(const std::vector<Link::Crossing>& log, bool toServer, Type type)
{
    std::vector<Message> messages;
    for (const Link::Crossing& crossing : log) {
        // Text that does not decode becomes a default message, so the result still has one element
        // for each matching crossing.
        if (crossing.toServer == toServer && crossing.type == type)
            messages.push_back(Message::decode(crossing.text).value_or(Message{}));
    }
    return messages;
}

}  // namespace

/// One socket, with what is under way in each direction.
class Link::Pipe : public platform::Connection {
public:
    Pipe(Link& link, const Options& options) : link_(link), deadline_(now() + options.timeout), tls_(options.tls)
    {
        link_.pipes_.push_back(this);
    }

    ~Pipe() override
    {
        // What was written before the close still arrives: Duration::max() makes every queued
        // message due, whatever its delay.
        if (link_.weather != Weather::Silent)
            deliverToServer(Duration::max());
        cut();
        std::erase(link_.pipes_, this);
    }

    // After the server closes, the socket still counts as open until the client has read what is
    // queued.
    State state() const override { return state_ == State::Closed && !toClient_.empty() ? State::Open : state_; }

    std::string read() override
    {
        std::string bytes;
        // With a limit of 4 and parcels of 3 and 5 bytes, one read takes 3 + 1 and the next takes
        // the other 4. Only the front parcel's time is checked, so a late one holds back those
        // behind it.
        while (link_.weather != Weather::Silent && isDue(toClient_, now()) && bytes.size() < link_.readLimit) {
            std::string& next = toClient_.front().bytes;
            const auto count = std::min(next.size(), link_.readLimit - bytes.size());
            bytes.append(next, 0, count);
            if (next.erase(0, count).empty())
                toClient_.pop_front();
        }
        return bytes;
    }

    std::size_t write(std::string_view bytes) override
    {
        if (state_ != State::Open)
            return 0;
        bytes = bytes.substr(0, link_.writeLimit);
        // Losses and delays strike whole messages, not bytes, however the writes were split.
        for (const std::string& text : framer_.feed(bytes).value_or(std::vector<std::string>{})) {
            if (link_.carries(true, true, text))
                dispatch(toServer_, text);
        }
        return bytes.size();
    }

    void hear(std::string_view bytes)
    {
        if (state_ == State::Open && link_.carries(false, true, bytes))
            dispatch(toClient_, link_.tampered(bytes));
    }

    void pump()
    {
        // Copies go first, so that one which has just come due can still be delivered in this
        // pump.
        dispatchCopies();
        if (state_ == State::Connecting)
            goOnConnecting();
        else if (link_.weather != Weather::Silent)
            deliverToServer(now());
    }

    void cut()
    {
        // Emptying the queue makes state() report an open socket as closed at once; what was not
        // yet read is lost.
        toClient_.clear();
        if (state_ == State::Open) {
            state_ = State::Closed;
            link_.server_.disconnect(id_);
        }
    }

private:
    struct Parcel {
        Duration due;
        std::string bytes;
    };

    struct Copy {
        std::deque<Parcel>* lane;
        Parcel parcel;
    };

    void dispatch(std::deque<Parcel>& lane, const std::string& bytes)
    {
        const Fate fate = link_.fate ? link_.fate() : Fate{};
        if (fate.isLost)
            return;
        // With a latency of 50 ms, a delay of 20 and a repeat after 100, a message sent at 1000 is
        // due at 1070, and its copy joins the queue at 1170.
        const Duration due = now() + link_.latency + fate.delay;
        lane.push_back({due, bytes});
        if (fate.repeatAfter)
            copies_.push_back({&lane, {due + *fate.repeatAfter, bytes}});
    }

    void dispatchCopies()
    {
        const auto isDue = [](const Copy& copy) { return copy.parcel.due <= now(); };
        for (const Copy& copy : copies_) {
            // A copy joins the end of its queue, behind messages sent since, and is dropped if the
            // socket is not open by then.
            if (isDue(copy) && state_ == State::Open)
                copy.lane->push_back(copy.parcel);
        }
        std::erase_if(copies_, isDue);
    }

    static bool isDue(const std::deque<Parcel>& parcels, Duration time)
    {
        return !parcels.empty() && parcels.front().due <= time;
    }

    // Silent weather matches no branch before the deadline, so the connection waits until that
    // fails it. Distrusted weather stops only TLS.
    void goOnConnecting()
    {
        if (link_.weather == Weather::Refusing || now() >= deadline_) {
            state_ = State::Failed;
        } else if (link_.weather == Weather::Distrusted && tls_) {
            state_ = State::HandshakeFailed;
        } else if (link_.weather != Weather::Silent) {
            // Set before the server is told, because hear discards whatever is written to a pipe
            // that is not open.
            state_ = State::Open;
            id_ = link_.server_.connect({.write = [this](std::string_view bytes) { hear(bytes); },
                                         .close = [this] { state_ = State::Closed; }});
        }
    }

    void deliverToServer(Duration time)
    {
        // The state is checked again for each message, since the server may close the connection
        // while receiving one.
        for (; state_ == State::Open && isDue(toServer_, time); toServer_.pop_front())
            link_.server_.receive(id_, toServer_.front().bytes);
    }

    Link& link_;
    Duration deadline_;
    bool tls_;
    State state_ = State::Connecting;
    local_server::ConnectionId id_{};
    Framer framer_;
    std::deque<Parcel> toServer_;
    std::deque<Parcel> toClient_;
    std::vector<Copy> copies_;
};

// `due` is first when the request reaches the server, then when the response reaches the client.
// Served without a response means that one of them was lost, and the exchange waits for its
// deadline.
struct Link::Exchange {
    HttpRequest request;
    base::Callback<const HttpResponse&> onResponse;
    Duration deadline;
    Duration due;
    bool served = false;
    std::optional<HttpResponse> response;
};

Link::Link(local_server::Server& server) : server_(server) {}

Link::~Link() = default;

void Link::cut()
{
    for (Pipe* pipe : pipes_)
        pipe->cut();
}

void Link::inject(std::string_view bytes)
{
    if (openSockets() == 0)
        throw std::logic_error("no socket is open");
    for (Pipe* pipe : pipes_)
        pipe->hear(bytes);
}

int Link::openSockets() const
{
    return static_cast<int>(std::ranges::count(pipes_, Pipe::State::Open, &Pipe::state));
}

std::vector<Envelope> Link::sent(Type type) const
{
    return messagesOf<Envelope>(log_, true, type);
}

std::vector<ServerMessage> Link::received(Type type) const
{
    return messagesOf<ServerMessage>(log_, false, type);
}

void Link::clearLog()
{
    log_.clear();
    requests_.clear();
}

// Walks back from the newest crossing and puts each line in front, so the text reads oldest first.
// The no-ops skipped do not use up `count`.
std::string Link::transcript(std::size_t count) const
{
    std::string lines;
    for (auto crossing = log_.rbegin(); crossing != log_.rend() && count > 0; ++crossing) {
        if (crossing->type == TYPE.NOOP || crossing->type == TYPE.CLIENT_NOOP)
            continue;
        lines.insert(0, fmt::format("{:>7} ms {} {} {}\n", crossing->time.count(), crossing->toServer ? "->" : "<-",
                                    nameOf(crossing->type), crossing->text.substr(0, longestTranscriptLine)));
        --count;
    }
    return lines;
}

void Link::pump()
{
    for (Pipe* pipe : pipes_)
        pipe->pump();
    std::erase_if(exchanges_, [this](Exchange& exchange) {
        const auto response = progress(exchange);
        // Posted rather than called, since the callback may start another request and so change
        // `exchanges_` while erase_if walks it.
        if (response)
            engine::runtime().post([onResponse = exchange.onResponse, response] { onResponse(*response); });
        return response.has_value();
    });
}

void Link::reset()
{
    exchanges_.clear();
}

std::unique_ptr<platform::Connection> Link::connect(const Options& options)
{
    return std::make_unique<Pipe>(*this, options);
}

void Link::request(HttpRequest request, base::Callback<const HttpResponse&> onResponse)
{
    requests_.push_back(request);
    // A lost request is entered as already served, so it does not reach the server and ends in a
    // timeout.
    const bool lost = isApi(request) && !carries(true, false, request.body);
    const Duration deadline = now() + request.timeout;
    exchanges_.push_back({std::move(request), std::move(onResponse), deadline, now() + latency, lost});
}

// Logs what is lost too. With 2 to lose, the next two crossings of that type and direction return
// false, leaving 1 and then 0, and the third passes.
bool Link::carries(bool toServer, bool overSocket, std::string_view text)
{
    const Type type = typeOf(text);
    log_.push_back({toServer, overSocket, now(), type, std::string(text)});
    int& toLose = losses_[{toServer, type}];
    return std::exchange(toLose, std::max(toLose - 1, 0)) == 0;
}

std::string Link::tampered(std::string_view text) const
{
    return tamper ? tamper(text) : std::string(text);
}

std::optional<HttpResponse> Link::progress(Exchange& exchange)
{
    // The deadline comes first, so even in silent weather, or with a response still on its way,
    // the exchange ends in time.
    if (now() >= exchange.deadline)
        return HttpResponse{.error = "Timed out"};
    if (weather == Weather::Silent || now() < exchange.due)
        return std::nullopt;
    if (exchange.served)
        return exchange.response;
    if (weather != Weather::Clear)
        return HttpResponse{.error = "Refused"};

    const auto size = static_cast<std::int64_t>(exchange.request.body.size());
    if (const auto onProgress = exchange.request.onUploadProgress)
        engine::runtime().post([onProgress, size] { onProgress({size, size}); });
    exchange.response = serve(exchange.request);
    exchange.served = true;
    exchange.due = now() + latency;
    return latency == Duration::zero() ? exchange.response : std::nullopt;
}

std::optional<HttpResponse> Link::serve(const HttpRequest& request)
{
    // An intercepted request does not reach the server, and its response is not tampered with.
    auto response = intercept ? intercept(request) : std::nullopt;
    if (!response) {
        auto served = server_.serve(asServed(request));
        response = {served.status, isApi(request) ? tampered(served.body) : std::move(served.body)};
    }
    // A lost response leaves the client to time out although the request was handled. The body
    // logged here is the tampered one, whereas a socket message is logged before tampering.
    return !isApi(request) || carries(false, false, response->body) ? response : std::nullopt;
}

}  // namespace rig
