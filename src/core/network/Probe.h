#pragma once

#include "base/Callback.h"
#include "engine/Timer.h"
#include "platform/Sockets.h"

namespace core {

/// Finds out whether a host accepts a connection, and hangs up at once.
class Knock {
public:
    explicit Knock(platform::Sockets& sockets) : sockets_(sockets) {}

    /// Replaces the knock that is under way.
    void start(const platform::Sockets::Options& host, std::function<void(bool)> onResult);
    void stop();
    [[nodiscard]] bool isUnderWay() const { return connection_ != nullptr; }

private:
    void poll();

    platform::Sockets& sockets_;
    std::unique_ptr<platform::Connection> connection_;
    std::function<void(bool)> onResult_;
    engine::Timer poll_;
};

/// Chooses the game server of this run. The one being tried is in `Global::HOST` and `PORT`, and the one found stays.
class ServerProbe {
public:
    explicit ServerProbe(platform::Sockets& sockets) : knock_(sockets) {}

    void start(base::Callback<> onFound, base::Callback<> onFail);

private:
    void step();
    void finish(const base::Callback<>& outcome);

    Knock knock_;
    engine::Timer steps_;
    std::size_t attempts_ = 0;
    base::Callback<> onFound_;
    base::Callback<> onFail_;
};

}  // namespace core
