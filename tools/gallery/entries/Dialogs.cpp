/*
 * Shows the dialogs one by one over the picture of the home screen. Dialogs that need nothing but
 * constructor arguments are made by pose(), which returns a function for the entry table; those
 * that need text, global state or further calls have a function of their own. None of them calls
 * shoot(): the dialog is left open.
 */
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "views/Controls.h"
#include "views/HomeBackground.h"
#include "views/dialogs/ChangePasswordDialog.h"
#include "views/dialogs/ChessBoardChangeDialog.h"
#include "views/dialogs/ChooseLanguageDialog.h"
#include "views/dialogs/ConfirmDialog.h"
#include "views/dialogs/ExperienceDialog.h"
#include "views/dialogs/ForgotPasswordDialog.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/dialogs/NicknameDialog.h"
#include "views/dialogs/ResultPopupHistory.h"
#include "views/dialogs/SuggestUpgradeVipDialog.h"
#include "views/dialogs/UpgradeVipAndJoinRoomDialog.h"
#include "views/dialogs/UseKeyJoinRoomDialog.h"
#include "views/dialogs/ViewerInfoDialog.h"
#include "views/dialogs/WaitingDialog.h"
#include "views/dialogs/WebViewPaymentDialog.h"

namespace gallery {
namespace {

using namespace views;

/// The home screen's picture, for a dialog to stand on.
Group& backdrop(Studio& studio)
{
    // The background is added before the dialog that the caller adds to the same group, so the
    // dialog lies on top.
    auto& view = studio.blankScreen();
    addHomeBackground(view);
    return view;
}

template <class View>
std::function<void(Studio&)> pose(auto... arguments)
{
    // The arguments are captured by copy because the returned function runs long after pose() has
    // ended; a capture by reference would dangle. Running it again builds a new dialog from the
    // same values.
    return [=](Studio& studio) { backdrop(studio).add<View>(arguments...); };
}

void confirm(Studio& studio)
{
    // MUI is read here, when the entry runs. As an argument of pose() the label would be read
    // while the entry table is being built at start-up.
    backdrop(studio).add<ConfirmDialog>(MUI.LEAVE_LABEL);
}

void result(Studio& studio)
{
    auto& popup = backdrop(studio).add<ResultPopupHistory>();
    // The two players stand 37.5 above and below the middle, 75 apart. The winner's call gives a
    // gain, the loser's a loseReason instead.
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 - 37.5},
                           .avatar = "004",
                           .username = "hoangminh_88",
                           .money = 1'254'000,
                           .gain = 4'750,
                           .isWinner = true});
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 + 37.5},
                           .avatar = "011",
                           .username = "lananh",
                           .money = 9'500,
                           .loseReason = GAME_DATA.CHECKMATED});
}

void changePassword(Studio& studio)
{
    studio.blankScreen().add<ChangePasswordDialog>();
    // The field is found by its label, so the dialog has to be on the screen first.
    studio.fill(MUI.NEW_PASSWORD_LABEL, "Lotus-pond7");
}

void viewer(Studio& studio)
{
    // Gives the user a default VIP account before the dialog is built. The "dialog-viewer-muted"
    // entry goes through pose() and does not set one.
    global().user.vipAccount.emplace();
    backdrop(studio).add<ViewerInfoDialog>({.username = "hoangminh_88"});
}

// The calls of pose() run while this table is built, but they only store their arguments; the
// dialogs wait until an entry is run. ViewerInfoDialog::Options is written out below because an
// auto parameter cannot take its type from bare braces.
const Entries entries{
    {"dialog-board-style", pose<ChessBoardChangeDialog>()},
    {"dialog-change-password", changePassword},
    {"dialog-confirm", confirm},
    {"dialog-experience", pose<ExperienceDialog>()},
    {"dialog-forgot-password", pose<ForgotPasswordDialog>()},
    {"dialog-language", pose<ChooseLanguageDialog>()},
    {"dialog-loading", pose<LoadingDialog>(true)},
    {"dialog-nickname", pose<NicknameDialog>()},
    {"dialog-payment-page", pose<WebViewPaymentDialog>("https://bank.example/pay")},
    {"dialog-result", result},
    {"dialog-room-key", pose<UseKeyJoinRoomDialog>(3)},
    {"dialog-room-level", pose<UpgradeVipAndJoinRoomDialog>(false, "1-2")},
    {"dialog-room-level-vip", pose<UpgradeVipAndJoinRoomDialog>(true, "4+")},
    {"dialog-viewer", viewer},
    {"dialog-viewer-muted", pose<ViewerInfoDialog>(ViewerInfoDialog::Options{"lananh", true, true})},
    {"dialog-vip", pose<SuggestUpgradeVipDialog>()},
    {"dialog-vip-plus", pose<SuggestUpgradeVipDialog>("+")},
    {"dialog-waiting", pose<WaitingDialog>()},
};

}  // namespace
}  // namespace gallery
