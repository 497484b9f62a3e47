#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Key;

void home(Studio& studio)
{
    studio.signIn();
    studio.wait(2s);
    studio.shoot("entries");

    studio.tapPicture("btn_home_top.png");
    studio.wait(500ms);
    studio.shoot("top-players");
    studio.press(Key::Back);
    studio.wait(200ms);

    studio.press(Key::Menu);
    studio.wait(200ms);
    studio.shoot("settings");
    studio.press(Key::Back);
    studio.wait(200ms);

    studio.tapPicture("btn_info.png");
    studio.shoot("about");
}

void hint(Studio& studio)
{
    studio.signIn();
    global().cookies.timesPlaying = 0;
    engine::runtime().scenes().gotoScene(Constants::SCR_GAME_CATEGORY);
    studio.wait(3s);
}

const Entries entries{{"home", home}, {"home-hint", hint}};

}  // namespace
}  // namespace gallery
