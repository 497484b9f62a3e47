#pragma once

#include "core/Language.h"

namespace core {

inline constexpr const char* defaultArtworkSet = "003";

/// The user's choices.
struct Settings {
    bool music = true;
    bool sound = true;
    Language language = Language::English;         ///< Change it with Util::setLanguage, which also loads its texts.
    std::optional<int> countryCode;                ///< One of GAME_DATA.COUNTRY_CODES.
    std::string graphicsPath = defaultArtworkSet;  ///< The look of the board and pieces, "001" to "004".
    int timeNotificateVipIcon = 0;
    int amountAvatarStore = 0;                  ///< The number of cached pictures.
    std::optional<std::string> currentVersion;  ///< The client version that last reached the home screen.
    base::Json others;

    void fields(auto& field)
    {
        field("music", music);
        field("sound", sound);
        field("language", language);
        field("countryCode", countryCode);
        field("graphicsPath", graphicsPath);
        field("timeNotificateVipIcon", timeNotificateVipIcon);
        field("amountAvatarStore", amountAvatarStore);
        field("currentVersion", currentVersion);
        field.unknown(others);
    }
};

}  // namespace core
