/*
 * Checks the text helpers on plain ASCII and on Vietnamese, where one character takes several
 * bytes: trimming, cutting, replacing, encoding, address checks and the dump of JSON as a table.
 */
#include "core/util/Text.h"

#include "core/util/Dump.h"
#include "core/util/Encodings.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

// isEmptyString is not the same as an empty trim: a lone tab trims to nothing but does not count
// as empty.
TEST(Text, TrimAlsoRemovesInnerBlanksButNotInnerTabs)
{
    EXPECT_EQ(trim("  a b\tc \r\n"), "ab\tc");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_TRUE(isEmptyString("   "));
    EXPECT_FALSE(isEmptyString("\t"));
}

// The last letter is three bytes in UTF-8. Where char is signed they would be negative, so each
// must be widened as unsigned: 97 + 225 + 186 + 191 = 699.
TEST(Text, HashCodeCountsHighBytesAsPositive)
{
    EXPECT_EQ(getStringHashCode("aế"), 97 + 0xE1 + 0xBA + 0xBF);
}

TEST(Text, ImageNameIsTheLastSegment)
{
    EXPECT_EQ(extractImageName("avatar/2014/u12.png"), "u12.png");
    EXPECT_EQ(extractImageName("u12.png"), "u12.png");
    EXPECT_EQ(extractImageName("dir/"), "");
    EXPECT_EQ(extractFacebookImageName("https://cdn.example/v/123_n.jpg?oh=ab-cd&oe=5"), "123_n.jpg");
    EXPECT_EQ(extractFacebookImageName("https://cdn.example/7/picture"), "picture");
}

// The scheme may be in capitals, but a port without a host, a leading blank, a line break or a
// backslash makes the address invalid.
TEST(Text, OnlyHttpAndHttpsWithAHostAreWebAddresses)
{
    for (const char* address : {"http://bank.example", "HTTPS://bank.example:8443/pay?id=1#top"})
        EXPECT_TRUE(isWebAddress(address)) << address;
    for (const char* address :
         {"", "http", "http://", "http:///etc/passwd", "https://:80", "file:///etc/passwd", "javascript:alert(1)",
          "bank.example", " http://bank.example", "http://a.example/\r\nHost: b", "http://a.example\\@b.example"})
        EXPECT_FALSE(isWebAddress(address)) << address;
}

// Separators at either end yield no empty parts, one in the middle does. Positions count
// characters from 1 and negative ones from the end: in eight characters -4 is the fifth.
// Replacement is a single pass, so the "o" put in is not turned into "x".
TEST(Text, IsCutAtSeparatorsAndByCharacters)
{
    EXPECT_EQ(split(", a, , b, ", ", "), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(split("", ",").empty());
    EXPECT_EQ(utf8sub("cờ tướng", 2, -4), "ờ tư");
    EXPECT_EQ(utf8sub("cờ", -9, 9), "cờ");
    EXPECT_EQ(utf8sub("cờ", 2, 1), "");
    EXPECT_EQ(utf8replace("cờ tướng", {{"ờ", "o"}, {"o", "x"}}), "co tướng");
}

// A line feed is encoded as CR LF and comes back as a single line feed.
TEST(Text, EncodingsGoBothWays)
{
    EXPECT_EQ(url_encode("a b+%20\nờ~"), "a+b%2B%2520%0D%0A%E1%BB%9D~");
    EXPECT_EQ(url_decode("a+b%2B%2520%0D%0A%E1%BB%9D~"), "a b+%20\nờ~");
    EXPECT_EQ(decodeBase64(encodeBase64("cờ")), "cờ");
}

// A string with a double quote goes into single quotes; with both kinds it keeps double quotes and
// an escape.
TEST(Text, ADumpQuotesWhatIsNoName)
{
    const auto record = base::Json::parse(R"([1.5, "a\n", "\"", "'\"", {"ok":true, "x y":[], "2":3}])");
    EXPECT_EQ(table::tostring(*record), R"({1.5,"a\n",'"',"'\"",{["2"]=3,ok=true,["x y"]={}}})");
}

}  // namespace
}  // namespace Util
