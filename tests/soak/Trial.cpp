/*
 * Turns the environment's seed and a test's round into the seed of its dice, and keeps the running
 * counts and the optional trace.
 */
#include "Trial.h"

#include <fmt/core.h>

#include <cstdlib>

namespace soak {
namespace {

constexpr std::uint64_t roundsPerSeed = 1'000'000;

std::uint64_t givenSeed()
{
    const char* text = std::getenv("VELMARIND_SEED");
    // Text that does not begin with a number makes stoull throw, which ends the test before its
    // body runs.
    return text ? std::stoull(text) : 1;
}

std::uint64_t seedOf(const Round& round)
{
    // With seed 1, round 3 gets 1'000'006 when short and 1'000'007 when long. Indices below
    // 500'000 keep the rounds of neighbouring seeds apart.
    return givenSeed() * roundsPerSeed + static_cast<std::uint64_t>(2 * round.index) + (round.isLong ? 1 : 0);
}

}  // namespace

std::vector<Round> rounds(int count, bool isLong)
{
    std::vector<Round> all;
    for (int index = 0; index < count; ++index)
        all.push_back({index, count, isLong});
    return all;
}

Trial::Trial() : dice(seedOf(round()))
{
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    fmt::print("To replay: VELMARIND_SEED={} soak_tests --gtest_filter={}.{}\n", givenSeed(), test.test_suite_name(),
               test.name());
    std::fflush(stdout);  // A crash must not take it along.
}

void trace(std::string_view step)
{
    if (std::getenv("VELMARIND_TRACE"))
        fmt::print(stderr, "{}\n", step);
}

Tally::~Tally()
{
    for (const auto& [scene, count] : counts_)
        fmt::print("{:>7} {} on {}\n", count, what_, scene);
}

void Tally::count(const std::string& scene)
{
    ++counts_[scene];
    ++total_;
}

}  // namespace soak
