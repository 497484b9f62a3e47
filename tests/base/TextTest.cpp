#include "base/Pattern.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Utf8, NeverSplitsACharacter)
{
    constexpr std::string_view text = "Cờ象😀";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 3), "Cờ象");
    EXPECT_EQ(utf8::prefix(text, 9), text);
    EXPECT_EQ(utf8::prefixWithin(text, 6), "Cờ");
    EXPECT_EQ(utf8::prefixWithin(text, 7), "Cờ象");
}

TEST(Utf8, StrayBytesCountAsOneEach)
{
    EXPECT_EQ(utf8::characters("\x80\xe8z\xe8\xb1"),
              (std::vector<std::string_view>{"\x80", "\xe8", "z", "\xe8", "\xb1"}));
}

TEST(Pattern, FillsMarkersInOrder)
{
    EXPECT_EQ(formatPattern("%s bets %d Ruby (%.1f%%)", std::string("Lan"), 5'000'000'000, 12.34),
              "Lan bets 5000000000 Ruby (12.3%)");
    EXPECT_EQ(formatPattern("%02d:%03d|%3s", 5, -7, "象"), "05:-07|  象");
    EXPECT_EQ(formatPattern("%s %s %d", 1500.0, 0.1 + 0.2, 2.9), "1500 0.3 2");
}

TEST(Pattern, AMismatchDoesNoHarm)
{
    EXPECT_EQ(formatPattern("%d and %s.", "1K"), "1K and .");
    EXPECT_EQ(formatPattern("%n %999999s 100% sure %", 1), "%n %999999s 100% sure %");
    EXPECT_EQ(formatPattern("%s", "%s", "spare"), "%s");
}

}  // namespace
}  // namespace base
