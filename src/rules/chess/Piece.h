#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rules::chess {

/// The values are the `code`s of the wire.
enum class Kind : std::uint8_t { General = 1, Advisor, Elephant, Chariot, Cannon, Horse, Soldier };

inline constexpr std::array allKinds{Kind::General, Kind::Advisor, Kind::Elephant, Kind::Chariot,
                                     Kind::Cannon,  Kind::Horse,   Kind::Soldier};

/// The edge of the board, as drawn, that a piece plays from. A player's own pieces are always the bottom ones.
enum class Side : std::uint8_t { Bottom, Top };

/// On a mystery table every piece but the generals starts face-down.
enum class Variant : std::uint8_t { Normal, Mystery };

struct Piece {
    Kind kind = Kind::General;  ///< Of its starting square while it is face-down, as is `index`.
    Side side = Side::Bottom;
    bool hidden = false;
    std::uint8_t continuingCheck = 0;  ///< Kept by `CheckLimit`.
    int index = 1;                     ///< Among its side's pieces of that kind, from the owner's left.

    bool operator==(const Piece&) const = default;
};

constexpr Side opposite(Side side)
{
    return side == Side::Bottom ? Side::Top : Side::Bottom;
}

/// What a step towards the enemy adds to the row.
constexpr int forward(Side side)
{
    return side == Side::Bottom ? -1 : 1;
}

/// How many pieces of the kind a side starts with.
constexpr int countOf(Kind kind)
{
    return kind == Kind::General ? 1 : kind == Kind::Soldier ? 5 : 2;
}

constexpr int codeOf(Kind kind)
{
    return static_cast<int>(kind);
}

constexpr std::optional<Kind> kindOfCode(int code)
{
    if (code < codeOf(Kind::General) || code > codeOf(Kind::Soldier))
        return std::nullopt;
    return static_cast<Kind>(code);
}

/// The kind as picture files and the wire spell it.
constexpr std::string_view wordOf(Kind kind)
{
    constexpr std::array words{"general", "advisor", "elephant", "chariot", "cannon", "horse", "soldier"};
    return words[codeOf(kind) - 1];
}

}  // namespace rules::chess
