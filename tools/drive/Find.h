#pragma once

#include "engine/Group.h"

#include <vector>

namespace drive {

/// Every `T` under `group`, at any depth, in the order of drawing. The inside of a `T` is not searched.
template <class T>
void collect(const engine::Group& group, std::vector<T*>& found)
{
    for (const auto& child : group.children()) {
        if (auto* wanted = dynamic_cast<T*>(&*child))
            found.push_back(wanted);
        else if (const auto* inner = dynamic_cast<const engine::Group*>(&*child))
            collect(*inner, found);
    }
}

/// The first `T` under `group`, at any depth; null when there is none.
template <class T>
T* findIn(const engine::Group& group)
{
    std::vector<T*> found;
    collect(group, found);
    return found.empty() ? nullptr : found.front();
}

}  // namespace drive
