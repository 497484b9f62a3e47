#pragma once

#include "drive/Driver.h"

namespace drive {

/// Keeps the engine's clock with the real one, for an app that talks over real sockets. Make it with the runtime.
class RealTimeDriver : public Driver {
public:
    void frame() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace drive
