/*
 * Poses the account, avatar and profile screens by writing the server's and the phone's data first
 * and then driving the client with taps. A shared opener signs in, waits and shows an overlay; the
 * profile pose signs in by itself, since it goes on to an event and a direct call instead of an
 * overlay. Steps build on the screen that the step before has left, so their order matters.
 */
#include "core/Global.h"
#include "core/util/Text.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "gallery/Gallery.h"
#include "local_server/chess/House.h"
#include "local_server/messages/Friends.h"
#include "views/Controls.h"

namespace gallery {
namespace {

using namespace Constants;

void open(Studio& studio, std::string_view overlay)
{
    studio.signIn();
    studio.wait(5s);  // The greeting leaves the message bar.
    engine::runtime().scenes().showOverlay(overlay);
}

void account(Studio& studio)
{
    // The record is filled in before signing in, so the details are in place when the overlay
    // opens.
    auto& details = studio.account("lananh").details;
    details.email = "lananh.nguyen@mail.example";
    details.fullname = "Nguyễn Thị Lan Anh";
    details.phone = "0912345678";
    open(studio, SCR_ACCOUNT_INFO);
    studio.shoot("information");

    // Two edit buttons share this picture and the index counts from 0: 1 leads to the personal
    // editor, and 0 further down to the account editor.
    studio.tapPicture("btn_edit.png", 1);
    studio.shoot("personal-editor");

    studio.tapPicture("btn_left_arrow.png");
    studio.tapPicture("btn_edit.png", 0);
    studio.fill(MUI.NEW_PASSWORD_LABEL, "Lotus2468");
    studio.shoot("account-editor");
}

void avatarAsRegular(Studio& studio)
{
    studio.account("lananh").avatar = "008";
    open(studio, SCR_AVATAR);
    studio.shoot("choice");

    studio.tapText(MUI.PHOTO_BUTTON_LABEL);
    studio.wait(500ms);
    studio.shoot("vip-suggestion");
}

/// Puts one of the app's own pictures into the photo library, and opens it.
void pick(Studio& studio, const std::string& picture)
{
    // The picture is on the stage just long enough to be captured as a PNG, which gives the phone
    // a real file to offer. Each call overwrites the same photo.png, so one pick has to be
    // finished before the next begins.
    const std::string path = Util::getImagePath(picture);
    auto& image = engine::runtime().stage().addImage(path, engine::pictureSize(path).value());
    studio.phone().files.write("photo.png", engine::capturePng(image));
    image.removeSelf();

    studio.phone().photos.choice = studio.phone().files.path("photo.png");
    studio.tapText(MUI.PHOTO_BUTTON_LABEL);
    studio.waitText(MUI.OK_BUTTON_LABEL);
}

void avatarUpload(Studio& studio)
{
    studio.account("lananh").type = GAME_DATA.VIP2;
    open(studio, SCR_AVATAR);
    // A data file is offered as the photo to bring up the message for a choice that is no picture.
    // Its OK must be tapped away before the real picks can start.
    studio.phone().photos.choice = studio.phone().files.path("settings.dat");
    studio.tapText(MUI.PHOTO_BUTTON_LABEL);
    studio.wait(500ms);
    studio.shoot("no-picture");

    studio.tapText("OK");
    pick(studio, "bg_home.png");
    studio.shoot("crop");

    studio.tapText(MUI.OK_BUTTON_LABEL);
    studio.wait(200ms);
    studio.shoot("preview");

    // With the home background before them, these four bring the uploads to five.
    for (const char* picture : {"avatar/003.png", "avatar/011.png", "avatar/019.png", "avatar/022.png"}) {
        studio.wait(1s);
        pick(studio, picture);
        studio.tapText(MUI.OK_BUTTON_LABEL);
    }
    studio.wait(1s);
    // The name to tap is read from the client's own list at run time, because an upload does not
    // keep the name of its source.
    studio.tapPicture(Util::extractImageName(global().cookies.avatarList.at(0)));
    studio.shoot("done");
}

void profile(Studio& studio)
{
    auto& rival = local_server::chess::house(studio.server()).player("minhkhoa");
    rival.host({.bet = 500});
    auto& account = rival.account();
    account.avatar = "005";
    account.type = GAME_DATA.VIP2;
    account.money = 1'250'000;
    account.chess = {.level = 10, .win = 312, .lose = 148};
    studio.server().state<local_server::Friends>().followersOf["minhkhoa"] = {"thuha", "quocbao"};
    studio.signIn();
    studio.wait(5s);

    global().events.GET_USER_PROFILE.emit({"minhkhoa", "host"});
    studio.wait(2s);
    studio.shoot("playing");

    studio.tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    studio.wait(500ms);
    studio.shoot("followed");

    core::showProfile("lananh");
    studio.wait(2s);
    studio.shoot("newcomer");

    studio.tapText(MUI.PROFILE__NUMBER_VIEW_HISTORY_BUTTON);
    studio.wait(500ms);
    studio.shoot("history-refused");
    studio.tapText(MUI.DISMISS_BUTTON_LABEL);
    studio.tapText(MUI.PROFILE__OPEN_CONVERSATION);
    studio.wait(500ms);
    studio.shoot("conversation-refused");
    studio.tapText("OK");

    // The link goes silent before the request, so the profile is caught while it still waits. This
    // comes last because later steps could not count on an answer.
    studio.link().weather = rig::Link::Weather::Silent;
    core::showProfile("minhkhoa");
    studio.wait(1s);
    studio.shoot("waiting");
}

const Entries entries{
    {"account", account},
    {"avatar", avatarAsRegular},
    {"avatar-upload", avatarUpload},
    {"profile", profile},
};

}  // namespace
}  // namespace gallery
