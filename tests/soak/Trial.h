#pragma once

#include "Dice.h"

#include <gtest/gtest.h>

#include <map>

namespace soak {

/// One share of a trial. Each is a test, and so a process, of its own.
struct Round {
    int index = 0;  ///< From 0.
    int count = 1;  ///< Of all the rounds of this run.
    bool isLong = false;
};

[[nodiscard]] std::vector<Round> rounds(int count, bool isLong);

/// What a fixture mixes in to be steered by chance. The round and the environment's VELMARIND_SEED (by default 1)
/// decide the dice, and each round begins by printing the command that plays it again.
///
///     class Games : public Journey, public soak::Trial {};
///     TEST_P(Games, EndWell) { ... dice.between(1, 6) ... }
///     SOAK_ROUNDS(Games, 4, 100);
class Trial : public testing::WithParamInterface<Round> {
protected:
    Trial();

    [[nodiscard]] static const Round& round() { return GetParam(); }

    Dice dice;
};

/// Prints a step when the environment has VELMARIND_TRACE, to show what led to a crash.
void trace(std::string_view step);

/// Counts what a round did on each scene, and prints that at its end.
class Tally {
public:
    explicit Tally(std::string what) : what_(std::move(what)) {}
    ~Tally();

    void count(const std::string& scene);
    [[nodiscard]] int total() const { return total_; }

private:
    std::string what_;
    std::map<std::string, int> counts_;
    int total_ = 0;
};

}  // namespace soak

/// `./test` plays the short rounds of a trial, and `./test --soak` the long ones.
#define SOAK_ROUNDS(Fixture, shortCount, longCount)                                                                    \
    INSTANTIATE_TEST_SUITE_P(ShortSoak, Fixture, testing::ValuesIn(soak::rounds(shortCount, false)));                  \
    INSTANTIATE_TEST_SUITE_P(LongSoak, Fixture, testing::ValuesIn(soak::rounds(longCount, true)))
