#pragma once

#include "platform/Store.h"

#include <string_view>

namespace Util {

/// The `clientStoreName` of a purchase. Amazon's store has none.
[[nodiscard]] std::optional<std::string> getMarketFriendlyName();

/// The phone-card vendor with a number from 1 to 5.
[[nodiscard]] std::optional<std::string> getVendor(int number);

/// The product identifiers of this edition on this platform.
[[nodiscard]] std::vector<std::string> getProductList();

/// What the shop offers when the store has listed nothing.
[[nodiscard]] std::vector<platform::StoreProduct> getDefaultIPAItems();

/// The Base64 text of an App Store receipt, which comes as "<0a1b 2c3d>".
[[nodiscard]] std::string getReceipt(std::string_view receipt);

/// An order for sorting: cheapest first, and products without a price last.
[[nodiscard]] bool compareIPA(const platform::StoreProduct& a, const platform::StoreProduct& b);

}  // namespace Util
