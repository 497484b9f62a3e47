#pragma once

#include "core/Language.h"
#include "engine/Color.h"
#include "protocol/Types.h"

namespace Util {

[[nodiscard]] std::string getImagePath(std::string_view name);
[[nodiscard]] std::string getAvatarPath(std::string_view name);
[[nodiscard]] std::string getSoundPath(std::string_view name);

/// A level outside 1 to 40 gets the nearest badge.
[[nodiscard]] std::string getLevelPath(std::optional<int> level);

/// The thumbnail of an artwork set.
[[nodiscard]] std::string getBoardIconPath(std::string_view artworkSet);

/// The folder of the current artwork set, with its closing "/".
[[nodiscard]] std::string getChineseChessPath(std::string_view folder = "chinese_chess/");

/// The same folder serves every language.
[[nodiscard]] std::string getLocalizedImagePath(std::string_view name);

/// What follows the name of a picture that carries text: "_en", "_cn", or nothing in Vietnamese.
[[nodiscard]] std::string languageSuffix();

/// A file name for getImagePath; "" for an unknown game.
[[nodiscard]] std::string getGameImgName(protocol::GameId game);

/// The decoded text table of the current language; null when it cannot be read.
[[nodiscard]] base::Json getMuiFile();

/// Puts the language into the settings and its texts into Constants::MUI. Telling the screens is up to the caller.
void setLanguage(core::Language language);

/// The English text in English, and the Vietnamese one in the other languages.
[[nodiscard]] const std::string& localized(const protocol::Bilingual& text);

struct ButtonLook {
    std::string image;
    std::string overImage;
    engine::Color textColor;
    engine::Color overTextColor;
};

/// The look of the button that chooses `language`. That of the current language stands out.
[[nodiscard]] ButtonLook getImageForLanguageButton(core::Language language);

}  // namespace Util
