# What a build is made for. The default hosts and identifiers lead nowhere: a release supplies its own with -D.

option(VELMARIND_BRAND_EDITION "Build the brand edition" OFF)
option(VELMARIND_DEBUG "Talk to one local server, without TLS" OFF)

set(VELMARIND_MARKET GOOGLE_PLAY CACHE STRING "The store that the build is for")
set_property(CACHE VELMARIND_MARKET PROPERTY STRINGS
    APPLE GOOGLE_PLAY AMAZON APPSTOREVN_IOS APPSTOREVN_ANDROID WINDOWS_PHONE_VELMARIND WINDOWS_PHONE_VEL_MARIND)

# Offers the option VELMARIND_<name>, which the code sees as build::<name>.
macro(text_setting name default description)
    set(VELMARIND_${name} ${default} CACHE STRING ${description})
    string(APPEND text_settings "inline constexpr const char* ${name} = R\"(${VELMARIND_${name}})\";\n")
endmacro()

text_setting(FIRST_SERVER game1.velmarind.example "The game server that is tried first")
text_setting(SECOND_SERVER game2.velmarind.example "The game server that is tried next")
text_setting(DEBUG_SERVER localhost "The game server of VELMARIND_DEBUG")
text_setting(WEB_HOST www.velmarind.example "The host of the product's web site")
text_setting(ACHIEVEMENT_HOST www.velmarind.example "Velmarind's web site, which has the brand edition's achievements")
text_setting(EMAIL_SUPPORT support@velmarind.example "The support address")

text_setting(FACEBOOK_APP_ID 0000000000000000 "The app's identifier with Facebook")
text_setting(PUSH_APP_ID push-app "The app's identifier with the push service")
text_setting(PUSH_SENDER_NUMBER 000000000000 "The push sender number on Android")

text_setting(GOOGLE_CLIENT_ID google-client "The app's OAuth client identifier with Google")
text_setting(GOOGLE_CLIENT_SECRET google-client-secret "The secret that was issued with it")
text_setting(GOOGLE_SCOPE "email profile" "What a Google sign-in asks access to")
text_setting(GOOGLE_AUTHORIZATION_URL https://accounts.google.example/auth "Google's OAuth authorisation endpoint")
text_setting(GOOGLE_TOKEN_URL https://accounts.google.example/token "Google's OAuth token endpoint")

foreach(system IN ITEMS IOS ANDROID)
    text_setting(${system}_AD_APP_ID ad-app "The app's identifier with the banner network")
    text_setting(${system}_VIDEO_APP_ID video-app "The app's identifier with the rewarded-video network")
    text_setting(${system}_INTERSTITIAL_ID interstitial-unit "The interstitial ad unit")
    text_setting(${system}_BANNER_ID banner-unit "The banner ad unit")
endforeach()

text_setting(APPLE_REVIEW_URL https://apple.store.example/velmarind "The app's page in the App Store")
text_setting(GOOGLE_PLAY_URL https://play.store.example/velmarind "The app's page in Google Play")
text_setting(APPSTOREVN_IOS_URL https://vn.store.example/ios/velmarind "The iOS page in AppStoreVN")
text_setting(APPSTOREVN_ANDROID_URL https://vn.store.example/android/velmarind "The Android page in AppStoreVN")
text_setting(WP_STORE_VELMARIND https://phone.store.example/velmarind "The first Windows Phone page")
text_setting(WP_STORE_VEL_MARIND https://phone.store.example/vel-marind "The second Windows Phone page")

configure_file(constants/BuildSettings.h.in private/generated/BuildSettings.h @ONLY)
target_include_directories(core PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/private)
