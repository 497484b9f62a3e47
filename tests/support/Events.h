#pragma once

#include "base/Handle.h"

#include <variant>
#include <vector>

/// The events of one kind among those a signal of a variant reported, in order.
template <class Wanted, class... Kinds>
std::vector<Wanted> allOf(const std::vector<std::variant<Kinds...>>& events)
{
    std::vector<Wanted> found;
    for (const auto& event : events)
        if (const auto* wanted = std::get_if<Wanted>(&event))
            found.push_back(*wanted);
    return found;
}

/// One board, and all that it has reported.
template <class Board, class Event>
struct BoardPlace {
    base::Handle<Board> board;
    std::vector<Event> events;

    template <class Wanted>
    std::vector<Wanted> all() const
    {
        return allOf<Wanted>(events);
    }
};
