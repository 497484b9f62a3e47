/*
 * Filters lists down to the records whose isWhole() holds, and renders a rate as text.
 */
#include "protocol/Football.h"

#include <algorithm>

namespace protocol {
namespace {

// Copies in the old order and leaves the source list untouched.
template <class T>
std::vector<T> keepWhole(const std::vector<T>& all)
{
    std::vector<T> whole;
    std::ranges::copy_if(all, std::back_inserter(whole), &T::isWhole);
    return whole;
}

}  // namespace

std::string rateText(const base::Json& rate)
{
    if (const auto text = rate.asString())
        return *text;
    // A number appears as its JSON text; null or any other kind gives an empty one.
    return rate.asNumber() ? rate.dump() : "";
}

std::vector<FootballGame> FootballGames::whole() const
{
    return keepWhole(footballGames);
}

std::vector<FootballBet> FootballBets::whole() const
{
    return keepWhole(footballBets);
}

}  // namespace protocol
