#pragma once

#include <cstdint>
#include <optional>

namespace rules {

/// One of the two places at a table, by its number on the wire.
enum class Seat : std::uint8_t { Host = 1, Guest = 2 };

constexpr Seat opposite(Seat seat)
{
    return seat == Seat::Host ? Seat::Guest : Seat::Host;
}

constexpr int numberOf(Seat seat)
{
    return static_cast<int>(seat);
}

constexpr std::optional<Seat> seatOfNumber(int number)
{
    if (number != numberOf(Seat::Host) && number != numberOf(Seat::Guest))
        return std::nullopt;
    return static_cast<Seat>(number);
}

}  // namespace rules
