/*
 * Supplies what the shop needs: product identifiers, a default product, vendor names, an order by
 * price and the receipt in Base64. Constants for the edition and the platform decide the
 * spellings, the order of the list and the price field that is compared. The list and the default
 * product build their identifiers with the same helper, so the default one is also in the list.
 */
#include "core/util/Store.h"

#include "core/constants/Device.h"
#include "core/constants/Edition.h"
#include "core/util/Encodings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Util {
namespace {

using Constants::IS_ANDROID;
using Constants::IS_VELMARIND;

// The stores know the products by exactly these spellings.
std::string productIdentifier(std::string_view pack)
{
    return std::string("com.lunet.technology.").append(IS_VELMARIND ? "velmar" : "tavoro").append(".").append(pack);
}

/// The cheapest pack, which is also offered while no product has loaded.
constexpr const char* oneDollar = "1dollard";

template <class Price>
bool isCheaper(const std::optional<Price>& a, const std::optional<Price>& b)
{
    // A missing price is never cheaper, and any price beats a missing one. Two missing prices rank
    // as equal, as the strict weak ordering of std::sort demands.
    return a && (!b || *a < *b);
}

}  // namespace

std::optional<std::string> getMarketFriendlyName()
{
    if (const char* name = factsOf(Constants::MARKET_DEFAULT).friendlyName)
        return name;
    return std::nullopt;
}

std::optional<std::string> getVendor(int number)
{
    constexpr std::array vendors{"viettel", "mobifone", "vinaphone", "fpt", "mega"};
    // Numbers count from 1 and the array from 0, so this keeps the index between 0 and 4.
    if (number < 1 || number > std::ssize(vendors))
        return std::nullopt;
    return vendors[number - 1];
}

std::vector<std::string> getProductList()
{
    const char* const fifteen = IS_VELMARIND || IS_ANDROID ? "15dollards" : "15dollardz";
    std::vector<std::string> products;
    for (const char* pack : {oneDollar, "2dollards", "5dollards", "10dollards", fifteen, "25dollards", "50dollards"})
        products.push_back(productIdentifier(pack));
    // Moves the one-dollar pack from the first place to the last; the others keep their order.
    if (IS_ANDROID)
        std::ranges::rotate(products, products.begin() + 1);
    return products;
}

std::vector<platform::StoreProduct> getDefaultIPAItems()
{
    return {{.productIdentifier = productIdentifier(oneDollar),
             .localizedPrice = IS_ANDROID ? "₫20,000" : "$0.99",
             .price = 0.99}};
}

std::string getReceipt(std::string_view receipt)
{
    // Cuts off the two angle brackets. A text shorter than 2 becomes empty, so that size - 2
    // cannot wrap around.
    std::string digits(receipt.size() < 2 ? "" : receipt.substr(1, receipt.size() - 2));
    std::erase(digits, ' ');

    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        const char* const end = digits.data() + std::min(at + 2, digits.size());
        // Each pair of digits makes one byte: "0a1b" gives 0x0a and 0x1b. The parse must stop
        // exactly at the end of the pair, so a pair with a character that is not hexadecimal adds
        // nothing.
        if (unsigned char byte = 0; std::from_chars(&digits[at], end, byte, 16).ptr == end)
            bytes += static_cast<char>(byte);
    }
    return encodeBase64(bytes);
}

bool compareIPA(const platform::StoreProduct& a, const platform::StoreProduct& b)
{
    return IS_ANDROID ? isCheaper(a.priceAmountMicros, b.priceAmountMicros) : isCheaper(a.price, b.price);
}

}  // namespace Util
