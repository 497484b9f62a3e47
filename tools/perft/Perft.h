#pragma once

#include "rules/chess/Setup.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace perft {

struct Position {
    rules::chess::Setup setup;  ///< Of a normal table, with the host at the bottom.
    rules::Seat toMove = rules::Seat::Host;
};

/// Reads ranks from the top, in the letters "rnbakcp" with upper case for the bottom side, then "w" or "b".
/// Further fields are ignored. The pieces of a kind are numbered in the order they are read.
std::optional<Position> readFen(std::string_view fen);

/// The number of sequences of `depth` legal moves, the check limit aside.
std::uint64_t count(const Position& position, int depth);

}  // namespace perft
