/*
 * Shows the small parts of a caro table and its dialogs on bare screens, without a match or a
 * sign-in. Each pose starts from a blank screen, plain or with the home background, and adds the
 * views under test with fixed options. The create dialog is the one that is also operated, through
 * its password field and its list of stakes; the other poses take no picture themselves and leave
 * that to the studio's closing one.
 */
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/HomeBackground.h"
#include "views/SelectableButton.h"
#include "views/caro/RestartConfirmDialog.h"
#include "views/caro/UserInfoDialog.h"
#include "views/caro/lobby/CreateGomokuDialog.h"

namespace gallery {
namespace {

using namespace views;
using Constants::AVATAR;

// Sizes shared by the poses below, so that a button or a face is shown at one size throughout.
constexpr Size seatButton{64, 30};
constexpr Size barAvatar{47, 47};

Group& backdrop(Studio& studio)
{
    // The screen starts blank on each call, which is how a second dialog can replace the first
    // within one entry.
    auto& view = studio.blankScreen();
    addHomeBackground(view);
    return view;
}

/// The buttons, toggles and faces of a table's bars, in each of their states.
void controls(Studio& studio)
{
    auto& screen = studio.blankScreen();
    screen.addRect({WIDTH, HEIGHT}, screenCenter(), palette::lacquerLight);

    const double x = WIDTH / 2;
    // Three seat buttons 80 units apart: at a width of 64 they leave gaps of 16 between them.
    screen.add<Button>({.at = {x - 80, 60}, .size = seatButton, .images = withDisabled("btn_start")});
    screen.add<Button>({.at = {x, 60}, .size = seatButton, .images = withDisabled("btn_start")}).setDisabled(true);
    screen.add<Button>({.at = {x + 80, 60}, .size = seatButton, .images = withDisabled("btn_ready")}).setDisabled(true);

    const auto chat = withHighlight("btn_chat");
    screen.add<SelectableButton>({.at = {x - 40, 120}, .size = {31, 31}, .images = chat});
    screen.add<SelectableButton>({.at = {x + 40, 120}, .size = {31, 31}, .images = chat}).setSelected(true);

    const std::pair<std::string, AVATAR> faces[]{
        {"003", AVATAR::NORMAL}, {"007", AVATAR::HAPPY}, {"012", AVATAR::SAD}, {"021", AVATAR::SURPRISE}};
    // Columns stand 77 units apart, at 45, 122, 199 and 276. The upper row has the bar's size; the
    // lower row gives no size and takes the view's default.
    double faceX = 45;
    for (const auto& [id, mood] : faces) {
        screen.add<Avatar>({.id = id, .at = {faceX, 200}, .size = barAvatar, .mood = mood});
        screen.add<Avatar>({.id = id, .at = {faceX, 260}, .noTouch = true, .mood = mood});
        faceX += 77;
    }
}

void createDialog(Studio& studio)
{
    // The settings are written directly because no server has sent any here; the dialog is given
    // them when it is built.
    global().cookies.gameSettings[Constants::GAME_ID::GOMOKU] = {.bet = {0, 500, 2'000, 10'000},
                                                                 .time = {180s, 300s, 600s, 1200s}};
    backdrop(studio).add<caro::CreateGomokuDialog>(global().cookies.gameSettings[Constants::GAME_ID::GOMOKU]);
    studio.shoot("closed");
    studio.tapText(MUI.CREATE_PASSWORD_LABEL);
    studio.shoot("password");
    // Zero is the first stake and the one shown in the closed box, so tapping its text opens the
    // list.
    studio.tapText("0");
    studio.shoot("open");

    // The local server's stakes, more than the screen has room for below the box.
    global().cookies.gameSettings[Constants::GAME_ID::GOMOKU].bet = {0,     100,    200,    500,    1'000,  2'000,
                                                                     5'000, 10'000, 20'000, 50'000, 100'000};
    // A fresh dialog is built after the change, so that it starts from the eleven stakes and not
    // from the earlier four.
    backdrop(studio).add<caro::CreateGomokuDialog>(global().cookies.gameSettings[Constants::GAME_ID::GOMOKU]);
    studio.tapText("0");
    studio.shoot("stakes");
    // The drag starts on a stake near the top of the list and runs 200 units upwards, which
    // scrolls towards the larger stakes.
    const engine::Point top = studio.boxOfText("200").center();
    studio.drag(top, top - engine::Point{0, 200});
    studio.wait(1s);  // The list comes to rest at its end.
    studio.shoot("stakes-end");
}

void restartDialog(Studio& studio)
{
    // The name is all this dialog needs; with no picture taken here, the entry gets its single one
    // at the end.
    backdrop(studio).add<caro::RestartConfirmDialog>("hoangminh_88");
}

void userInfo(Studio& studio)
{
    auto& screen = backdrop(studio);
    const Point avatarAt{30, 30};
    screen.add<Avatar>({.id = "011", .at = avatarAt, .size = barAvatar});
    // The height works out as 30 + 23.5 + 4 = 57.5, which leaves four units between the lower edge
    // of the avatar and the dialog's position.
    screen.add<caro::UserInfoDialog>(caro::UserInfoDialog::Options{.status = Constants::GAME_STATUS.WAITING,
                                                                   .isOpponent = true,
                                                                   .username = "hoangminh_88",
                                                                   .at = {110, avatarAt.y + barAvatar.height / 2 + 4}});
}

const Entries entries{
    {"caro-controls", controls},
    {"caro-create-dialog", createDialog},
    {"caro-restart-dialog", restartDialog},
    {"caro-user-info", userInfo},
};

}  // namespace
}  // namespace gallery
