#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <memory>
#include <utility>

namespace base {

/// The listeners of one event, without their type. The list may change, and even be destroyed, while it delivers:
/// a listener added during a delivery is called for it, and one whose lifetime ends before its turn is not.
class ListenerList {
public:
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] bool empty() const;

protected:
    /// Takes the event, and returns true to end the delivery.
    using Listener = std::function<bool(const void*)>;

    ListenerList();
    ~ListenerList();

    void add(const Lifetime& lifetime, Listener listener);
    bool deliver(const void* event) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// An event that every listener hears, in the order of registration. `Signal<>` carries nothing; an event with
/// several values is a struct.
template <class Event = void>
class Signal : public ListenerList {
public:
    template <class Function>
    void listen(const Lifetime& lifetime, Function function)
    {
        add(lifetime, [function = std::move(function)](const void* event) mutable {
            function(*static_cast<const Event*>(event));
            return false;
        });
    }

    void emit(const Event& event) const { deliver(&event); }
};

template <>
class Signal<void> : public ListenerList {
public:
    void listen(const Lifetime& lifetime, std::function<void()> function);
    void emit() const { deliver(nullptr); }
};

/// An event that is offered to one listener after another until one takes it by returning true.
template <class Event>
class Chain : public ListenerList {
public:
    template <class Function>
    void listen(const Lifetime& lifetime, Function function)
    {
        add(lifetime, [function = std::move(function)](const void* event) mutable -> bool {
            return function(*static_cast<const Event*>(event));
        });
    }

    /// True when a listener took the event.
    bool offer(const Event& event) const { return deliver(&event); }
};

}  // namespace base
