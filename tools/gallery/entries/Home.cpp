/*
 * Shows the home screen with its panels, its locked room and the prompts that may greet the user
 * there. Sign-in comes first, then a function changes an account, a cookie or a global flag and
 * calls reopen(), which enters the scene again so that the change takes effect. What is open is
 * closed before the next state is set up, since it would otherwise cover it.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Assets.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/Accounts.h"

namespace gallery {
namespace {

using namespace Constants;
using engine::Key;

void home(Studio& studio)
{
    studio.signIn();
    studio.wait(2s);
    studio.shoot("entries");

    studio.tapPicture("btn_home_top.png");
    studio.wait(500ms);
    studio.shoot("top-players");
    // Back closes the panel, and the short wait lets it go before the next key or tap.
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

void reopen(Studio& studio)
{
    engine::runtime().scenes().gotoScene(SCR_GAME_CATEGORY);
    studio.wait(2s);
}

void lockedRoom(Studio& studio)
{
    // The picture of the room has the language in its name, so the tap needs the suffix of the
    // current one.
    const std::string room = "btn_professional" + std::string(Util::languageSuffix()) + ".png";
    studio.signIn();
    studio.tapPicture(room);
    studio.shoot("vip");

    // The first tap was made without this change and leads to the VIP offer. With 3 keys on the
    // server's account and the scene entered again, the same tap leads to the question about a
    // key.
    studio.account("lananh").keys = 3;
    reopen(studio);
    studio.tapPicture(room);
    studio.shoot("key");
}

void settingsDialogs(Studio& studio)
{
    studio.signIn();
    studio.press(Key::Menu);
    studio.tapText(MUI.PREF_LANGUAGE);
    studio.shoot("language");
    studio.press(Key::Back);
    studio.press(Key::Menu);
    studio.tapText(MUI.LOGOUT_BUTTON_LABEL);
    studio.shoot("logout");
}

void prompts(Studio& studio)
{
    studio.signIn();
    *global().cookies.rateApp.accessTime -= 2 * SECS_OF_WEEKS;
    // The access time was moved back two weeks above, and the prompt for a rating is decided when
    // the scene opens. The time is an optional or pointer that is dereferenced, so it has to be
    // set by then.
    reopen(studio);
    studio.shoot("rating");
    studio.tapText(MUI.NO_THANKS_LABEL);

    global().user.isRequiredChangePassword = true;
    reopen(studio);
    studio.shoot("new-password");
    studio.tapText(MUI.NOT_NOW_BUTTON_LABEL);

    // A password of one repeated letter, together with the flag below, calls up the advice to
    // change it.
    global().user.password = "aaaaaa";
    global().suggestUserChangePass = true;
    reopen(studio);
    studio.shoot("weak-password");
}

void loading(Studio& studio)
{
    studio.signIn();
    // Silenced after sign-in, which needs answers itself. The scene then waits for data that does
    // not come and stays in its loading state.
    studio.link().weather = rig::Link::Weather::Silent;
    reopen(studio);
}

void hint(Studio& studio)
{
    studio.signIn();
    // Zero games played makes the user a beginner to the home screen, which shows its hint when it
    // is entered again.
    global().cookies.timesPlaying = 0;
    reopen(studio);
    studio.wait(1s);
}

const Entries entries{
    {"home", home},
    {"home-hint", hint},
    {"home-loading", loading},
    {"home-locked", lockedRoom},
    {"home-prompt", prompts},
    {"home-settings", settingsDialogs},
};

}  // namespace
}  // namespace gallery
