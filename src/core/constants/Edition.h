#pragma once

#include <cstdint>

/// What a build is configured with (BuildSettings.cmake), and what follows from that.
namespace Constants {

/// One local server, reached without TLS.
extern const bool DEBUG;

/// The port of the request channel without TLS.
extern const std::uint16_t UNSECURE_WEB_PORT;

/// False in the brand edition.
extern const bool IS_VELMARIND;
extern const char* const APP_NAME;
extern const char* const EMAIL_SUPPORT;

enum class MARKET {
    APPLE,
    GOOGLE_PLAY,
    AMAZON,
    APPSTOREVN_IOS,
    APPSTOREVN_ANDROID,
    WINDOWS_PHONE_VELMARIND,
    WINDOWS_PHONE_VEL_MARIND,
};

inline constexpr int IOS_DEVICES = 1;
inline constexpr int ANDROID_DEVICES = 2;
inline constexpr int WINDOWSPHONE_DEVICES = 3;

/// What the server and the user are told about a store.
struct MarketFacts {
    int devicesType;
    const char* store;
    const char* paymentName;
    const char* platformName;
    const char* friendlyName;  ///< Null for a store without one.
    const char* pageUrl;
};

[[nodiscard]] const MarketFacts& factsOf(MARKET market);

/// The store of this build, and its facts.
extern const MARKET MARKET_DEFAULT;
extern const int DEVICES_TYPE;
extern const char* const STORE;
extern const char* const APP_PAYMENT_NAME;

extern const char* const FACEBOOK_APP_ID;
extern const char* const PUSH_APP_ID;
extern const char* const PUSH_SENDER_NUMBER;

extern const char* const APP_ID;         ///< With the banner network.
extern const char* const APP_ID_VUNGLE;  ///< With the rewarded-video network; "" where the store has none.
extern const char* const AD_UNIT_ID;     ///< The interstitial.
extern const char* const AD_UNIT_BANNER_ID;

}  // namespace Constants

namespace AppIdentifier {

/// The title of the app's alerts.
extern const char* const APP_NAME;

}  // namespace AppIdentifier
