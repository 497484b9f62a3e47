#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <utility>

namespace base {

/// A function to be called later, which does nothing once its lifetime has ended. Operations that answer later take
/// one, so the caller cannot forget the lifetime: `http.get(url, {lifetime(), [this](const Response&) {...}})`.
template <class... Args>
class Callback {
public:
    /// For a caller that does not want the answer.
    Callback() = default;

    Callback(const Lifetime& lifetime, std::function<void(Args...)> function)
        : watch_(lifetime.watch()), function_(std::move(function))
    {
    }

    explicit operator bool() const { return function_ && watch_.alive(); }

    void operator()(Args... args) const
    {
        if (*this) {
            const auto function = function_;  // The call may destroy this object.
            function(std::forward<Args>(args)...);
        }
    }

private:
    Lifetime::Watch watch_;
    std::function<void(Args...)> function_;
};

}  // namespace base
