#pragma once

#include "rules/chess/Piece.h"

#include <functional>
#include <optional>
#include <vector>

namespace rules::chess {

/// Which of a side's pieces one is: "the second horse".
struct Identity {
    Kind kind = Kind::General;
    int index = 1;

    bool operator==(const Identity&) const = default;
};

constexpr Identity identityOf(const Piece& piece)
{
    return {piece.kind, piece.index};
}

/// Whether it is one of the fifteen that a face-down piece can turn out to be.
constexpr bool canBeHidden(Identity identity)
{
    return identity.kind != Kind::General && identity.index >= 1 && identity.index <= countOf(identity.kind);
}

/// Gives a whole number from `low` to `high`, both included, each as likely as the others.
using Random = std::function<int(int low, int high)>;

/// What one side's face-down pieces may still turn out to be. It starts with all fifteen identities.
class IdentityPool {
public:
    IdentityPool();

    /// Leaves no identity where it was.
    void shuffle(const Random& random);

    /// Removes one at random and gives it. The last one is given but stays, so the pool never runs dry by drawing.
    std::optional<Identity> draw(const Random& random);

    bool contains(Identity identity) const;
    void removeAnElement(Identity identity);

private:
    std::vector<Identity> identities_;
};

}  // namespace rules::chess
