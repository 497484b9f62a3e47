#pragma once

#include "base/Lifetime.h"

#include <utility>

namespace base {

[[noreturn]] void throwEmptyHandle();

/// A weak reference to something with a `lifetime()`. It reads as empty from the moment that lifetime ends.
/// Using an empty handle throws, which ends in the unhandled-error report instead of in a crash.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), watch_(object.lifetime().watch()) {}

    [[nodiscard]] T* get() const { return watch_.alive() ? object_ : nullptr; }
    explicit operator bool() const { return watch_.alive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!watch_.alive())
            throwEmptyHandle();
        return *object_;
    }

    /// Forgets the object and leaves it alone.
    void reset() { *this = {}; }

    /// Removes the object from the display, if it is still there.
    void remove()
    {
        if (auto* object = std::exchange(*this, {}).get())
            object->removeSelf();
    }

private:
    T* object_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace base
