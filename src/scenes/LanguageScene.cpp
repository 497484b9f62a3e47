/*
 * Closes the connection side of the client, offers two language buttons, and stores the choice
 * before the sign-in screen opens.
 */
#include "scenes/LanguageScene.h"

#include "core/Network.h"
#include "scenes/sign_in/Steps.h"
#include "views/Controls.h"
#include "views/sign_in/SignInBackground.h"

namespace scenes {
namespace {

constexpr Size buttonSize{217, 30};
// One more than the button height of 30, which leaves a gap of 1 between the two buttons.
constexpr double buttonPitch = 31;

}  // namespace

void LanguageScene::createScene()
{
    BaseScene::createScene();
    sign_in::goOffline(core::CloseReason::LanguageScreen);

    const std::string grey = getImagePath("cell_grey.png");
    const std::string green = getImagePath("cell_green.png");
    group().add<SignInBackground>();
    group().add<Button>({.at = {CENTER_X, CENTER_Y - buttonPitch},
                         .size = buttonSize,
                         .images = {grey, green},
                         .text = MUI.ENGLISH_LABEL,
                         .onRelease = [this] { choose(core::Language::English); }});
    group().add<Button>({.at = {CENTER_X, CENTER_Y},
                         .size = buttonSize,
                         .images = {green, grey},
                         .text = MUI.VIETNAMESE_LABEL,
                         .onRelease = [this] { choose(core::Language::Vietnamese); }});
}

void LanguageScene::choose(core::Language language)
{
    // Must come before gotoLogin(), so that the sign-in screen is built with the chosen language.
    Util::setLanguage(language);
    gotoLogin();
}

void LanguageScene::onBackEvent()
{
    // Back asks the engine to exit instead of opening another screen.
    engine::runtime().requestExit();
}

}  // namespace scenes
