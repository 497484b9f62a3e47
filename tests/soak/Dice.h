#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

namespace soak {

/// Chance that a seed decides, alike with every compiler and standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed);
    ~Dice();

    [[nodiscard]] std::uint64_t next();

    /// Both ends count.
    [[nodiscard]] int between(int low, int high);

    /// From 0 up to, but never, 1.
    [[nodiscard]] double fraction();

    [[nodiscard]] bool oneIn(int times) { return between(1, times) == 1; }

    /// `choices` must not be empty.
    [[nodiscard]] const auto& pick(const auto& choices)
    {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace soak
