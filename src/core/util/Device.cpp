/*
 * Looks up facts about device models and stores, and opens store pages through the platform's
 * device service. Model names come from the fixed tables below, and store facts from factsOf.
 * getFontSize stands apart, as it changes the shared text field size before returning it.
 */
#include "core/util/Device.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/constants/Device.h"
#include "core/constants/Layout.h"
#include "core/constants/Load.h"
#include "platform/Device.h"

#include <algorithm>

namespace Util {
namespace {

// clang-format off
constexpr std::string_view tablets[] = {
    "A200", "A500", "A501", "A700", "iPad", "Transformer TF101", "Epad", "Eee Pad Transformer TF101", "Touchpad",
    "Lenovo IdeaPad Tablet K1", "Lenovo IdeaPad S2109", "Lenovo IdeaPad S2110", "Lenovo IdeaPad S2",
    "Lenovo IdeaPad K2", "Xoom", "MZ601", "GT-P7100", "Galaxy Tab X", "GT-P5100", "GT-P5110", "GT-P7500", "GT-P7510",
    "GT-N8000", "Folio 100", "p7901a",
};

/// The first match holds. A pattern with a comma is a whole code; any other is found anywhere in a code.
constexpr std::pair<std::string_view, std::string_view> appleNames[] = {
    {"iPhone2", "iPhone 3GS"}, {"iPhone3", "iPhone 4"}, {"iPhone4", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5"}, {"iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone 5c"}, {"iPhone5,4", "iPhone 5c"},
    {"iPhone6,1", "iPhone 5s"}, {"iPhone6,2", "iPhone 5s"},
    {"iPod1", "iPod 1"}, {"iPod2", "iPod 2"}, {"iPod3", "iPod 3"}, {"iPod4", "iPod 4"}, {"iPod5", "iPod 5"},
    {"iPad1", "iPad 1"},
    {"iPad2,1", "iPad 2"}, {"iPad2,2", "iPad 2"}, {"iPad2,3", "iPad 2"}, {"iPad2,4", "iPad 2"},
    {"iPad3,1", "iPad 3"}, {"iPad3,2", "iPad 3"}, {"iPad3,3", "iPad 3"},
    {"iPad3,5", "iPad 4"}, {"iPad3,6", "iPad 4"}, {"iPad3,7", "iPad 4"},
    {"iPad2,5", "iPad Mini"}, {"iPad2,6", "iPad Mini"}, {"iPad2,7", "iPad Mini"},
    {"iPhone", "new iPhone"}, {"iPod", "new iPod"}, {"iPad", "new iPad"},
};
// clang-format on

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool isTablet(std::string_view model)
{
    // Compares whole names, with upper and lower case distinct, so a longer name that merely
    // contains a listed one is not found.
    return std::ranges::find(tablets, model) != std::end(tablets);
}

std::string getFriendlyAppleName(std::string_view modelCode)
{
    for (const auto& [pattern, name] : appleNames) {
        // The general patterns must stay at the end of the table, or they would hide the exact
        // ones. "iPhone5,3" equals its pattern and gives "iPhone 5c"; "iPhone4,1" contains
        // "iPhone4" and gives "iPhone 4S"; "iPhone7,2" gets as far as "iPhone" and gives "new
        // iPhone".
        if (contains(pattern, ",") ? modelCode == pattern : contains(modelCode, pattern))
            return std::string(name);
    }
    return std::string(modelCode);
}

std::string getPlatformName(Constants::MARKET market)
{
    return factsOf(market).platformName;
}

double getFontSize()
{
    if (Constants::IS_ANDROID) {
        // The 2 taken off below makes "tvdpi" the neutral class: "xxhdpi" passes 3 to
        // enlargeTextFieldFont, "hdpi" passes 1, and a class that is not listed passes -2.
        const auto bonus = base::lookUp<double>(global().platform.device.facts().densityClass,
                                                {{"xxhdpi", 5}, {"xhdpi", 4}, {"hdpi", 3}, {"tvdpi", 2}});
        Constants::enlargeTextFieldFont(bonus.value_or(0) - 2);
    }
    return Constants::TEXTFIELD_FONTSIZE;
}

void openMarket(Constants::MARKET market)
{
    global().platform.device.openUrl(factsOf(market).pageUrl);
}

void openRating(Constants::MARKET market)
{
    // Ratings have no page of their own here, so the same store page opens.
    openMarket(market);
}

}  // namespace Util
