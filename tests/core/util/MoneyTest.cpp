/*
 * Checks the short and the grouped text forms of amounts, with their rounding, signs and limits.
 */
#include "core/util/Money.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

// 999,999 is below a million, so it gets K and then rounds up to 1000K, not 1M. Halves go upwards:
// 1.125 becomes 1.13 but -1.125 becomes -1.12.
TEST(Money, ShortFormChoosesItsUnitBeforeRounding)
{
    const std::pair<protocol::Money, const char*> cases[] = {
        {0, "0"},          {999, "999"},       {1000, "1K"},      {1500, "1.5K"},          {1125, "1.13K"},
        {-1125, "-1.12K"}, {999'999, "1000K"}, {2'000'000, "2M"}, {1'250'000'000, "1.25B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(toNumberWithSymol(amount), text);
}

// The largest 64-bit amount must keep all its digits, so it can't pass through a double.
TEST(Money, FullFormGroupsThousands)
{
    const std::pair<protocol::Money, const char*> cases[] = {
        {0, "0"}, {-999, "-999"}, {1000, "1,000"}, {-100'000, "-100,000"}, {INT64_MAX, "9,223,372,036,854,775,807"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(format_num(amount), text);
    EXPECT_EQ(comma_value(-1234.5), "-1,234.5");
    EXPECT_EQ(format_num(-5000, 0, {"$", "()"}), "($5,000)");
}

// format_int_num rounds down instead: 2.5 gives 2, and -999.999 gives -1,000.
TEST(Money, HalvesRoundUp)
{
    EXPECT_EQ(format_num(1234.5, 2), "1,234.50");
    EXPECT_EQ(format_num(2.5, 0), "3");
    EXPECT_EQ(format_num(-2.5, 0), "-2");
    EXPECT_EQ(format_int_num(2.5), "2");
    EXPECT_EQ(format_int_num(-999.999), "-1,000");
}

}  // namespace
}  // namespace Util
