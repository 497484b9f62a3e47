#pragma once

#include <memory>

namespace base {

/// The span during which an owner wants its callbacks. Every listener, timer, tween and answer is registered with
/// one and is never called once it has ended. It ends when its owner is destroyed, or earlier on request.
class Lifetime {
public:
    /// Tells whether a lifetime still runs, without keeping anything alive. An empty watch has ended.
    class Watch {
    public:
        Watch() = default;
        [[nodiscard]] bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        std::weak_ptr<const void> token_;
    };

    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    [[nodiscard]] bool alive() const { return token_ != nullptr; }
    [[nodiscard]] Watch watch() const;

    /// Ends what was registered, and whatever is registered from now on.
    void end();

    /// Ends what was registered and begins a new span.
    void renew();

private:
    std::shared_ptr<const void> token_;
};

}  // namespace base
