/*
 * Switches the language and checks that texts follow it and that the paths built for pictures lead
 * to files that the engine can measure. A path that is well formed but has no picture behind it
 * therefore fails.
 */
#include "core/util/Assets.h"

#include "core/Constants.h"
#include "core/util/GameRules.h"
#include "core/util/Menus.h"
#include "engine/Image.h"
#include "support/ViewTest.h"

namespace Util {
namespace {

using Constants::GAME_DATA;
using core::Language;

class Assets : public ViewTest {
protected:
    static void expectPicture(const std::string& path) { EXPECT_TRUE(engine::pictureSize(path)) << path; }
};

// The text is copied into a string first, because setLanguage() replaces what MUI holds. The last
// comparison relies on the fixture starting in English.
TEST_F(Assets, ChangingTheLanguageReplacesTheTexts)
{
    const std::string english = Constants::MUI.PREF_SOUND;
    setLanguage(Language::Vietnamese);
    EXPECT_NE(Constants::MUI.PREF_SOUND, english);
    setLanguage(Language::English);
    EXPECT_EQ(Constants::MUI.PREF_SOUND, english);
}

// Walks the enumeration by number from 0 to Following, so the values must have no gaps, and a row
// added after Following would not be visited.
TEST_F(Assets, EveryMenuRowHasATextAndIcons)
{
    for (int index = 0; index <= static_cast<int>(MenuRow::Following); ++index) {
        const auto row = static_cast<MenuRow>(index);
        EXPECT_NE(textOf(row), "");
        expectPicture(getImageFromText(row).image);
        expectPicture(getImageFromText(row).highlight);
    }
}

// Paths that may depend on the language are tried in all three; the level, piece and board
// pictures are checked once, with Chinese still set.
TEST_F(Assets, BuiltPathsLeadToPicturesInEveryLanguage)
{
    for (const Language language : {Language::Vietnamese, Language::English, Language::Chinese}) {
        setLanguage(language);
        for (const int reason : {GAME_DATA.QUIT, GAME_DATA.CHECKMATED, GAME_DATA.STALEMATED, GAME_DATA.TIME_UP,
                                 GAME_DATA.RESIGNED, GAME_DATA.DISCONNECTED})
            expectPicture(getImagePath(getReasonImageLose(reason)));
        expectPicture(getImagePath("btn_beginner" + languageSuffix() + ".png"));
        expectPicture(getImageForLanguageButton(Language::English).overImage);
    }
    for (const int level : {0, 40, 41})
        expectPicture(getLevelPath(level));
    expectPicture(getChineseChessPath() + "redchariot.png");
    expectPicture(getBoardIconPath("004"));
}

}  // namespace
}  // namespace Util
