/*
 * Checks the store helpers: decoding a receipt, ordering products by price, choosing a fallback
 * product and naming Apple devices. Price field and product list depend on the platform name, so
 * tests load a device before they ask.
 */
#include "core/util/Store.h"

#include "core/constants/Load.h"
#include "core/util/Device.h"
#include "engine/Codecs.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Util {
namespace {

// Blanks are dropped before pairing, so the second receipt splits into FF, zz, 4x, -1 and 9. Pairs
// that are not hexadecimal are skipped and the lone 9 counts as a byte, the tab.
TEST(StoreReceipt, IsReadAsHexadecimalPairs)
{
    EXPECT_EQ(getReceipt("<0a 41>"), engine::base64("\nA"));
    EXPECT_EQ(getReceipt("<FFzz4 x-19>"), engine::base64("\xFF\t"));
    EXPECT_EQ(getReceipt("<>") + getReceipt("<") + getReceipt(""), "");
}

// Android sorts by the last number and Linux by the one before it: a, d, c have 1, 3, 9 on
// Android, while c, d, a have 1, 2, 5 on Linux. Product b has neither.
TEST(StoreProducts, SortByThePlatformsPriceWithUnpricedOnesLast)
{
    const auto sortedOn = [](const char* platformName) {
        Constants::loadDevice({.platformName = platformName});
        std::vector<platform::StoreProduct> products{{"a", "", 5, 1}, {"b"}, {"c", "", 1, 9}, {"d", "", 2, 3}};
        std::ranges::sort(products, compareIPA);
        std::string order;
        for (const auto& product : products)
            order += product.productIdentifier;
        return order;
    };
    EXPECT_EQ(sortedOn("Android"), "adcb");
    EXPECT_EQ(sortedOn("Linux"), "cdab");
}

// The size is asserted first because the next step reads element 0.
TEST(StoreProducts, TheFallbackIsOneThatTheEditionSells)
{
    for (const char* platformName : {"Android", "Linux"}) {
        Constants::loadDevice({.platformName = platformName});
        const auto fallback = getDefaultIPAItems();
        ASSERT_EQ(fallback.size(), 1U);
        const auto products = getProductList();
        EXPECT_NE(std::ranges::find(products, fallback[0].productIdentifier), products.end()) << platformName;
    }
}

// A longer number must not match by its beginning: "iPhone5,30" is not "iPhone5,3" and gets the
// general name. A code of no known family is returned as it is.
TEST(AppleNames, MatchWholeCodesOrFamilies)
{
    const std::pair<const char*, const char*> cases[] = {{"iPhone5,3", "iPhone 5c"}, {"iPhone5,30", "new iPhone"},
                                                         {"iPhone3,1", "iPhone 4"},  {"iPad2,5", "iPad Mini"},
                                                         {"iPad3,4", "new iPad"},    {"x86_64", "x86_64"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(getFriendlyAppleName(code), name);
}

}  // namespace
}  // namespace Util
