#include "core/util/Text.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

TEST(Text, TrimAlsoRemovesInnerBlanksButNotInnerTabs)
{
    EXPECT_EQ(trim("  a b\tc \r\n"), "ab\tc");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_TRUE(isEmptyString("   "));
    EXPECT_FALSE(isEmptyString("\t"));
}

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

TEST(Text, OnlyHttpAndHttpsWithAHostAreWebAddresses)
{
    for (const char* address : {"http://bank.example", "HTTPS://bank.example:8443/pay?id=1#top"})
        EXPECT_TRUE(isWebAddress(address)) << address;
    for (const char* address :
         {"", "http", "http://", "http:///etc/passwd", "https://:80", "file:///etc/passwd", "javascript:alert(1)",
          "bank.example", " http://bank.example", "http://a.example/\r\nHost: b", "http://a.example\\@b.example"})
        EXPECT_FALSE(isWebAddress(address)) << address;
}

}  // namespace
}  // namespace Util
