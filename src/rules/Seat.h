#pragma once

#include <cstdint>

namespace rules {

/// One of the two places at a table, by its number on the wire.
enum class Seat : std::uint8_t { Host = 1, Guest = 2 };

constexpr Seat opposite(Seat seat)
{
    return seat == Seat::Host ? Seat::Guest : Seat::Host;
}

}  // namespace rules
