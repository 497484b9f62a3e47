#pragma once

#include <functional>

namespace platform {

/// Hands a function to the app's loop, which runs it as an event of its own. Implementations answer through one.
using Post = std::function<void(std::function<void()>)>;

/// The base of every interface here: used by reference, never copied.
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

protected:
    Service() = default;
};

}  // namespace platform
