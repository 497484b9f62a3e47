/*
 * Maintains the set of identities that one side's face-down pieces can still take. Drawing and
 * removing by name shrink the same list, so an identity that was claimed or revealed cannot be
 * drawn later.
 */
#include "rules/chess/Identity.h"

#include <algorithm>

namespace rules::chess {

IdentityPool::IdentityPool()
{
    // The index climbs until `canBeHidden` fails: at once for the general, at 3 for the advisor,
    // at 6 for the soldier. Five kinds of two and five soldiers make fifteen.
    for (const Kind kind : allKinds)
        for (Identity identity{kind, 1}; canBeHidden(identity); ++identity.index)
            identities_.push_back(identity);
}

void IdentityPool::shuffle(const Random& random)
{
    // The partner is picked below `last`, not up to it; allowing `last` itself could leave an
    // identity in place.
    for (int last = static_cast<int>(identities_.size()) - 1; last > 0; --last)
        std::swap(identities_[last], identities_[random(0, last - 1)]);
}

std::optional<Identity> IdentityPool::draw(const Random& random)
{
    if (identities_.empty())
        return std::nullopt;
    if (identities_.size() == 1)
        return identities_.front();
    const Identity drawn = identities_[random(0, static_cast<int>(identities_.size()) - 1)];
    removeAnElement(drawn);
    return drawn;
}

bool IdentityPool::contains(Identity identity) const
{
    return std::ranges::find(identities_, identity) != identities_.end();
}

void IdentityPool::removeAnElement(Identity identity)
{
    std::erase(identities_, identity);
}

}  // namespace rules::chess
