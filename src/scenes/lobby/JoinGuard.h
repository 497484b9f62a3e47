#pragma once

#include "engine/Timer.h"

namespace scenes {

/// Lets one request to join or create a table out in a second, however often the user taps.
class JoinGuard {
public:
    /// True when a request may go now. The guard is then set.
    [[nodiscard]] bool admit()
    {
        if (pause_.isActive())
            return false;
        pause_.once(1s, [] {});
        return true;
    }

    void clear() { pause_.stop(); }

private:
    engine::Timer pause_;
};

}  // namespace scenes
