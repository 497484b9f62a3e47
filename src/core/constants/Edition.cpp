/*
 * Derives the build's constants from the generated settings: the configured market selects one row
 * of store facts and one set of ad ids at compile time. Other markets' facts stay available
 * through factsOf.
 */
#include "core/constants/Edition.h"

#include "generated/BuildSettings.h"

#include <array>

namespace Constants {
namespace {

struct AdIds {
    const char* app;
    const char* videoApp;
    const char* interstitial;
    const char* banner;
};

constexpr AdIds iosAds{build::IOS_AD_APP_ID, build::IOS_VIDEO_APP_ID, build::IOS_INTERSTITIAL_ID, build::IOS_BANNER_ID};
constexpr AdIds androidAds{build::ANDROID_AD_APP_ID, build::ANDROID_VIDEO_APP_ID, build::ANDROID_INTERSTITIAL_ID,
                           build::ANDROID_BANNER_ID};
// The iOS ids with an empty video id, which marks a store without rewarded video.
constexpr AdIds adsWithoutVideo{iosAds.app, "", iosAds.interstitial, iosAds.banner};

constexpr AdIds adsOf(MARKET market)
{
    switch (market) {
    case MARKET::APPLE:
    case MARKET::APPSTOREVN_IOS: return iosAds;
    case MARKET::GOOGLE_PLAY:
    case MARKET::APPSTOREVN_ANDROID: return androidAds;
    // Reached by Amazon and both Windows Phone markets; a market added to the enum lands here too
    // until it gets a case.
    default: return adsWithoutVideo;
    }
}

/// In the order of MARKET. The server knows the stores by exactly these spellings.
constexpr auto markets = std::to_array<MarketFacts>({
    {IOS_DEVICES, "AppStore", "ruby", "iOS", "iOS_Apple", build::APPLE_REVIEW_URL},
    {ANDROID_DEVICES, "Google Play", "ruby", "Android", "Android_GooglePlay", build::GOOGLE_PLAY_URL},
    {IOS_DEVICES, "Amazon App Store", "ruby", "Kindle Fire", nullptr, build::APPSTOREVN_ANDROID_URL},
    {IOS_DEVICES, "AppStoreVN iOS", "vmd", "iOS", "iOS_AppstoreVN", build::APPSTOREVN_IOS_URL},
    {IOS_DEVICES, "Unknown", "ruby", "Android", "Android_AppstoreVN", build::APPSTOREVN_ANDROID_URL},
    {WINDOWSPHONE_DEVICES, "Windown Store", "ruby", "Android", "WP_AppStore_Velmarind", build::WP_STORE_VELMARIND},
    {WINDOWSPHONE_DEVICES, "Windown Store", "ruby", "Android", "WP_AppStore_Vel_Marind", build::WP_STORE_VEL_MARIND},
});

// The enum's value is the row number, so a new MARKET needs its row at the same position. As a
// constant expression, an index past the table fails to compile.
constexpr MarketFacts ownMarket = markets[static_cast<std::size_t>(build::market)];
constexpr AdIds ownAds = adsOf(build::market);

}  // namespace

const bool DEBUG = build::isDebug;
const std::uint16_t UNSECURE_WEB_PORT = build::isDebug ? 9001 : 80;

const bool IS_VELMARIND = !build::isBrandEdition;
const char* const APP_NAME = build::isBrandEdition ? "Tavoro" : "Velmarind";
const char* const EMAIL_SUPPORT = build::EMAIL_SUPPORT;

const MARKET MARKET_DEFAULT = build::market;
// Set from constexpr objects, so these four are ready before any static initialiser in another
// file runs.
const int DEVICES_TYPE = ownMarket.devicesType;
const char* const STORE = ownMarket.store;
const char* const APP_PAYMENT_NAME = ownMarket.paymentName;

const char* const FACEBOOK_APP_ID = build::FACEBOOK_APP_ID;
const char* const PUSH_APP_ID = build::PUSH_APP_ID;
const char* const PUSH_SENDER_NUMBER = build::PUSH_SENDER_NUMBER;

const char* const APP_ID = ownAds.app;
const char* const APP_ID_VUNGLE = ownAds.videoApp;
const char* const AD_UNIT_ID = ownAds.interstitial;
const char* const AD_UNIT_BANNER_ID = ownAds.banner;

const MarketFacts& factsOf(MARKET market)
{
    // `at` throws std::out_of_range for a value beyond the table.
    return markets.at(static_cast<std::size_t>(market));
}

}  // namespace Constants

// Outside the brand edition this is spelled with a space, unlike Constants::APP_NAME, so the two
// are not interchangeable.
const char* const AppIdentifier::APP_NAME = build::isBrandEdition ? "Tavoro" : "Vel Marind";
