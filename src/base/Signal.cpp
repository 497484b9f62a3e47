/*
 * Keeps type-erased listeners in a shared list and hands events to them. `add` first drops ended
 * entries, then appends; `deliver` walks the list until a listener returns true. Both rely on a
 * count of running deliveries, which keeps entries from being erased under a walk.
 */
#include "base/Signal.h"

#include "base/ScopeExit.h"

#include <algorithm>
#include <list>

namespace base {

struct ListenerList::State {
    struct Entry {
        Lifetime::Watch watch;
        Listener listener;
    };

    /// Entries stay in place during a delivery, which may be running one of them.
    void dropEnded()
    {
        // A listener may start another delivery on the same list, so only the outermost one, back
        // at 0, may erase.
        if (deliveries == 0)
            entries.remove_if([](const Entry& entry) { return !entry.watch.alive(); });
    }

    // Appending to a `std::list` leaves iterators valid, so a listener may add while the loop
    // runs.
    std::list<Entry> entries;
    int deliveries = 0;
};

ListenerList::ListenerList() = default;
ListenerList::~ListenerList() = default;

bool ListenerList::empty() const
{
    return !state_ || std::ranges::none_of(state_->entries, [](const auto& entry) { return entry.watch.alive(); });
}

void ListenerList::add(const Lifetime& lifetime, Listener listener)
{
    if (!state_)
        state_ = std::make_shared<State>();
    state_->dropEnded();
    state_->entries.push_back({lifetime.watch(), std::move(listener)});
}

bool ListenerList::deliver(const void* event) const
{
    // This copy keeps the state alive when a listener destroys the list itself.
    const auto state = state_;
    if (!state)
        return false;

    ++state->deliveries;
    const ScopeExit done([&state] {
        --state->deliveries;
        state->dropEnded();
    });
    for (const auto& entry : state->entries) {
        if (entry.watch.alive() && entry.listener(event))
            return true;
    }
    return false;
}

void Signal<void>::listen(const Lifetime& lifetime, std::function<void()> function)
{
    add(lifetime, [function = std::move(function)](const void*) {
        function();
        return false;
    });
}

}  // namespace base
