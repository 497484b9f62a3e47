#pragma once

#include "base/Signal.h"

#include <vector>

/// Collects what a signal reports from now on.
template <class Event>
class Reports : public std::vector<Event> {
public:
    explicit Reports(base::Signal<Event>& signal)
    {
        signal.listen(lifetime_, [this](const Event& event) { this->push_back(event); });
    }

    /// Gives what has come, and forgets it.
    std::vector<Event> take() { return std::exchange<std::vector<Event>>(*this, {}); }

private:
    base::Lifetime lifetime_;
};
