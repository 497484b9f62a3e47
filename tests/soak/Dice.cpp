#include "Dice.h"

#include <random>

namespace soak {

// The standard fixes what its engines give, but not what its distributions make of that.
struct Dice::Engine : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Dice::Dice(std::uint64_t seed) : engine_(std::make_unique<Engine>(seed)) {}

Dice::~Dice() = default;

std::uint64_t Dice::next()
{
    return (*engine_)();
}

int Dice::between(int low, int high)
{
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
}

double Dice::fraction()
{
    constexpr int steps = 1'000'000;
    return static_cast<double>(between(0, steps - 1)) / steps;
}

}  // namespace soak
