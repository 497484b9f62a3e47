/*
 * Builds the paths of images, sounds and texts by joining strings, and picks the variant for the
 * current language or artwork set. Nothing here checks that an image or sound exists. Paths under
 * the images folder all go through getImagePath, so its root is written once.
 */
#include "core/util/Assets.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Files.h"

#include <algorithm>

namespace Util {
namespace {

using core::currentLanguage;
using core::Language;

constexpr int highestLevelBadge = 40;

// One face names two pictures: "btn_grey" gives btn_grey.png and btn_grey_hl.png, so both must
// exist.
ButtonLook buttonLook(const std::string& face, engine::Color textColor)
{
    return {getImagePath(face + ".png"), getImagePath(face + "_hl.png"), textColor, textColor.withAlpha(0.5)};
}

}  // namespace

std::string getImagePath(std::string_view name)
{
    return std::string("assets/images/").append(name);
}

std::string getAvatarPath(std::string_view name)
{
    return getImagePath("avatar/").append(name);
}

std::string getSoundPath(std::string_view name)
{
    return std::string("assets/sound/").append(name);
}

std::string getLevelPath(std::optional<int> level)
{
    // No level counts as 1. Level 0 also gives icon_level_1.png, and 55 gives icon_level_40.png.
    const int badge = std::clamp(level.value_or(1), 1, highestLevelBadge);
    return getImagePath("level/icon_level_" + std::to_string(badge) + ".png");
}

std::string getBoardIconPath(std::string_view artworkSet)
{
    return getImagePath("icon_table_").append(artworkSet) + ".png";
}

std::string getChineseChessPath(std::string_view folder)
{
    // No separator is added after the folder: "x/" with set "003" gives assets/images/x/003/.
    return getImagePath(folder) + global().settings.graphicsPath + "/";
}

std::string getLocalizedImagePath(std::string_view name)
{
    return getImagePath("vi/").append(name);
}

std::string languageSuffix()
{
    return currentLanguage() == Language::Vietnamese ? "" : "_" + codeOf(currentLanguage());
}

std::string getGameImgName(protocol::GameId game)
{
    if (game == Constants::GAME_ID::CHINESE_CHESS)
        return "chinesechess.png";
    return game == Constants::GAME_ID::GOMOKU ? "caro.png" : "";
}

base::Json getMuiFile()
{
    return jsonFileParser("assets/text/" + codeOf(currentLanguage()) + "/text.json");
}

void setLanguage(Language language)
{
    // Set before the texts load, since getMuiFile takes its path from the current language.
    global().settings.language = language;
    Constants::setTexts(getMuiFile());
}

const std::string& localized(const protocol::Bilingual& text)
{
    // There are two texts, so every language but English gets `vn`.
    return currentLanguage() == Language::English ? text.en : text.vn;
}

ButtonLook getImageForLanguageButton(Language language)
{
    return language == currentLanguage() ? buttonLook("btn_orange", {0.24, 0.24, 0.24})
                                         : buttonLook("btn_grey", {0.92, 0.92, 0.92});
}

}  // namespace Util
