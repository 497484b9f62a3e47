#pragma once

#include "core/constants/Edition.h"

#include <string>
#include <string_view>

namespace Util {

/// True for the known models whose screen measures nine inches or more.
[[nodiscard]] bool isTablet(std::string_view model);

/// "iPhone 5c" for "iPhone5,3". A code of another maker comes back unchanged.
[[nodiscard]] std::string getFriendlyAppleName(std::string_view modelCode);

/// "iOS", "Android" or "Kindle Fire".
[[nodiscard]] std::string getPlatformName(Constants::MARKET market);

/// On Android each call adjusts TEXTFIELD_FONTSIZE, once more, for the screen's density. Gives that size.
double getFontSize();

/// Both open the app's page in a store.
void openMarket(Constants::MARKET market = Constants::MARKET_DEFAULT);
void openRating(Constants::MARKET market = Constants::MARKET_DEFAULT);

}  // namespace Util
