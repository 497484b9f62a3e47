/*
 * Keeps one Mersenne Twister for all calls; until initializeRandomSeed has run, its sequence is
 * the same in every run.
 */
#include "core/util/Random.h"

#include "core/Global.h"

#include <random>

namespace Util {
namespace {

std::mt19937 source;

}  // namespace

void initializeRandomSeed()
{
    source.seed(static_cast<std::mt19937::result_type>(global().user.usernameHashCode + engine::now().count()));
}

int random(int low, int high)
{
    // The distribution requires that `low` is not above `high`.
    return std::uniform_int_distribution(low, high)(source);
}

}  // namespace Util
