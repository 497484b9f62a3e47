#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

namespace base {

/// Reads a table written in place: `lookUp<std::string>(error, {{ERROR.A, MUI.A}, {ERROR.B, MUI.B}})`.
template <class Value, class Key>
[[nodiscard]] std::optional<Value> lookUp(const Key& key,
                                          std::initializer_list<std::pair<std::type_identity_t<Key>, Value>> table)
{
    for (const auto& [candidate, value] : table) {
        if (candidate == key)
            return value;
    }
    return std::nullopt;
}

}  // namespace base
