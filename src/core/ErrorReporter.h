#pragma once

#include "base/Lifetime.h"

#include <set>
#include <string>

namespace engine {
struct UnhandledError;
}

namespace core {

/// Reports the engine's unhandled errors to the game server, without the user's secrets. An error that recurs while
/// its report is under way, as one in every frame does, is not reported again.
class ErrorReporter {
public:
    ErrorReporter();

private:
    void report(const engine::UnhandledError& error);

    std::set<std::string> underWay_;
    base::Lifetime lifetime_;
};

}  // namespace core
