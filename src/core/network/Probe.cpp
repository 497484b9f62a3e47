/*
 * Looks for a game server that answers by knocking on the hosts of SERVER_LIST in turn. One timer
 * starts a knock each second if none is under way, and a faster one watches the connection until
 * it has a result. That result either ends the search or leaves it to the next step.
 */
#include "core/network/Probe.h"

#include "core/Global.h"
#include "core/constants/Edition.h"

namespace core {
namespace {

constexpr auto pollPeriod = 50ms;
constexpr auto stepPeriod = 1s;
constexpr std::size_t maxRounds = 3;
constexpr auto probeTimeout = 5s;

}  // namespace

// A knock that is replaced or stopped does not report: its callback is overwritten or left
// uncalled.
void Knock::start(const platform::Sockets::Options& host, std::function<void(bool)> onResult)
{
    connection_ = sockets_.connect(host);
    onResult_ = std::move(onResult);
    poll_.every(pollPeriod, [this] { poll(); });
}

void Knock::stop()
{
    poll_.stop();
    connection_.reset();
}

void Knock::poll()
{
    using State = platform::Connection::State;
    const auto state = connection_->state();
    if (state == State::Connecting)
        return;
    stop();
    // Closed counts as an answer, since only Failed means that the host was not reached. The
    // callback leaves the member before it runs, so it may start another knock.
    std::exchange(onResult_, {})(state == State::Open || state == State::Closed);
}

void ServerProbe::start(base::Callback<> onFound, base::Callback<> onFail)
{
    onFound_ = std::move(onFound);
    onFail_ = std::move(onFail);
    attempts_ = 0;
    knock_.stop();
    steps_.every(stepPeriod, [this] { step(); });
}

void ServerProbe::step()
{
    // A knock can outlast several steps, so attempts_ counts knocks, not seconds.
    if (knock_.isUnderWay())
        return;

    const auto& servers = Constants::SERVER_LIST;
    // With two servers, attempts 0 to 5 try them as 0, 1, 0, 1, 0, 1, and the search fails once
    // attempts_ is 6. The list must not be empty, as its size is the divisor.
    const auto& server = servers[attempts_++ % servers.size()];
    global().HOST = server.HOST;
    global().PORT = server.PORT;
    knock_.start({.host = server.HOST, .port = server.PORT, .tls = !Constants::DEBUG, .timeout = probeTimeout},
                 [this](bool answered) {
                     if (answered)
                         finish(onFound_);
                     else if (attempts_ == maxRounds * Constants::SERVER_LIST.size())
                         finish(onFail_);
                 });
}

void ServerProbe::finish(const base::Callback<>& outcome)
{
    steps_.stop();
    outcome();
}

}  // namespace core
