/*
 * Checks that text is cut and measured by characters and not by bytes, that misleading names are
 * found or fenced in, and that patterns cope with arguments that don't match them.
 */
#include "base/Pattern.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Utf8, NeverSplitsACharacter)
{
    // The characters take 1, 3, 3 and 4 bytes. Six bytes hold the first two, with too little left
    // for the third; seven hold three exactly.
    constexpr std::string_view text = "Cờ象😀";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 3), "Cờ象");
    EXPECT_EQ(utf8::prefix(text, 9), text);
    EXPECT_EQ(utf8::prefixWithin(text, 6), "Cờ");
    EXPECT_EQ(utf8::prefixWithin(text, 7), "Cờ象");
}

TEST(Utf8, StrayBytesCountAsOneEach)
{
    // `\xe8` opens a character of three bytes. Cut short by `z` or by the end, its bytes count one
    // by one.
    EXPECT_EQ(utf8::characters("\x80\xe8z\xe8\xb1"),
              (std::vector<std::string_view>{"\x80", "\xe8", "z", "\xe8", "\xb1"}));
}

TEST(Utf8, FindsTheControlAndFormatCharactersThatLetANamePassForAnother)
{
    using namespace std::string_view_literals;
    const std::pair<std::string_view, bool> cases[] = {
        {"lananh", false},    {"Nguyễn象😀", false},    {"\u202Enimda", true}, {"ad\u200Bmin", true},
        {"ad\0min"sv, true},  {"tab\there", true},     {"\u0085next", true},  {"\u00ADsoft", true},
        {"\uFEFFbom", true},  {"tag\U000E0041", true}, {"\u2069pop", true},   {"\xC0\x80", true},
        {"\x80stray", false},
    };
    for (const auto& [text, holds] : cases)
        EXPECT_EQ(utf8::holdsControlOrFormat(text), holds) << text;
}

TEST(Utf8, AnIsolatedNameKeepsNoControlAndStandsApartUnlessItIsAscii)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(utf8::isolated("lananh"), "lananh");
    EXPECT_EQ(utf8::isolated("ad\0min\x7F"sv), "admin");
    // Unlike a control character, U+202E is kept, but shut in between U+2068 and U+2069 so that it
    // can't reorder the text around the name.
    EXPECT_EQ(utf8::isolated("\u202Enimda"), "\u2068\u202Enimda\u2069");
    EXPECT_EQ(utf8::isolated("Lân\n"), "\u2068Lân\u2069");
}

TEST(Pattern, FillsMarkersInOrder)
{
    EXPECT_EQ(formatPattern("%s bets %d Ruby (%.1f%%)", std::string("Lan"), 5'000'000'000, 12.34),
              "Lan bets 5000000000 Ruby (12.3%)");
    // Widths count characters: 象 has three bytes, yet gets two blanks. The sign of -7 takes one of
    // its three places.
    EXPECT_EQ(formatPattern("%02d:%03d|%3s", 5, -7, "象"), "05:-07|  象");
    EXPECT_EQ(formatPattern("%s %s %d", 1500.0, 0.1 + 0.2, 2.9), "1500 0.3 2");
}

TEST(Pattern, AMismatchDoesNoHarm)
{
    EXPECT_EQ(formatPattern("%d and %s.", "1K"), "1K and .");
    EXPECT_EQ(formatPattern("%n %999999s 100% sure %", 1), "%n %999999s 100% sure %");
    // A value is put in as it is and not read as a pattern again; the spare one is ignored.
    EXPECT_EQ(formatPattern("%s", "%s", "spare"), "%s");
}

}  // namespace
}  // namespace base
