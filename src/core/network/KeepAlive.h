#pragma once

namespace core {

/// Tells a quiet connection from a dead one. It takes a step every 1.6 seconds of polls: without a word from the
/// server, the second step asks for one and the third gives up.
class KeepAlive {
public:
    enum class Action { None, Ping, GiveUp };

    /// Counts one poll of the socket.
    [[nodiscard]] Action tick();

    void heardFromServer() { silentSteps_ = 0; }

private:
    int pingCounter_ = 0;
    int silentSteps_ = 0;
};

}  // namespace core
