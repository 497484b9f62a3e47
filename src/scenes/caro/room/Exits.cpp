/*
 * Decides when the user leaves the room and takes him back to the lobby. The back key, the host's
 * departure, a kick and details that no longer hold his place all end in gotoLobby(), which gives
 * the reason, if any, and calls leaveFor(). That one settles the table link first and then changes
 * the screen.
 */
#include "scenes/caro/room/Exits.h"

#include "base/Utf8.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "scenes/Navigation.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableLink.h"
#include "views/dialogs/ConfirmDialog.h"

#include <algorithm>

namespace scenes::caro {

using namespace Constants;
using protocol::Role;

Exits::Exits(engine::Group& dialogLayer, const Match& match, TableLink& link)
    : layer_(dialogLayer), match_(match), link_(link)
{
    link_.onPush(TYPE.HOST_LEAVE, [this](const auto& push) { hostLeaves(push); });
    link_.onPush(TYPE.KICK_GUEST, [this](const auto& push) {
        // Only the guest is sent away by a kick. A push without data gives an empty reason, so he
        // leaves at once with no alert.
        if (match_.role == Role::Guest)
            gotoLobby(push.hasData() ? base::utf8::isolated(global().user.username) + " " + MUI.IS_KICKED_LABEL
                                     : std::string{});
    });
}

void Exits::goBack()
{
    // A second press while the question is open does not stack another dialog.
    if (leaveDialog_)
        return;
    // Only a seated player in a game that is still running is asked to confirm; anyone else leaves
    // directly.
    if (!match_.isSeated() || !match_.isPlaying() || match_.isOver)
        return gotoLobby();
    auto& dialog = layer_.add<views::ConfirmDialog>(MUI.LEAVE_LABEL);
    dialog.dialogEvent.listen(dialog.lifetime(), [this, &dialog](views::ConfirmDialog::Event event) {
        dialog.removeSelf();
        if (event == views::ConfirmDialog::Event::Submit)
            gotoLobby();
    });
    leaveDialog_ = dialog;
}

/// A viewer watches a game to its end.
void Exits::hostLeaves(const protocol::ServerMessage& push)
{
    const auto username = push.data["username"].asString();
    if (match_.role == Role::Host)
        gotoLobby(MUI.WARNING_REMOVE_TABLE_LABEL, MUI.OK_BUTTON_LABEL);
    else if (username && (match_.isSeated() || !match_.isPlaying()))
        gotoLobby(base::utf8::isolated(*username) + " " + MUI.LEFT_LABEL);
}

// True means that the user is on his way out, even if an alert still waits for his tap. The test
// for another guest in the seat comes first, as it alone gives a reason. A viewer is judged only
// when the details carry a viewer list.
bool Exits::turnsAway(const protocol::caro::MatchDetails& details)
{
    const auto& user = global().user.username;
    if (match_.role == Role::Guest && details.guest && details.guest->username != user)
        gotoLobby(MUI.TOKEN_IS_INVALID_LABEL);
    else if (match_.role == Role::Guest && (!details.guest || details.status < GAME_STATUS.WAITING))
        gotoLobby();
    else if (match_.role == Role::Viewer && details.viewers &&
             std::ranges::none_of(*details.viewers, [&](const auto& viewer) { return viewer.username == user; }))
        gotoLobby();
    else
        return false;
    return true;
}

void Exits::gotoLobby(const std::string& why, const std::string& button)
{
    // With a reason and no alert open, the room is left only when the button is pressed. If an
    // alert is already open, the reason goes to the message bar and the room is left immediately.
    if (!why.empty() && !global().alert->isOpen())
        return global().alert->show(why, {button.empty() ? MUI.DISMISS_BUTTON_LABEL : button},
                                    base::Callback<int>(link_.stay(), [this](int) { leaveFor(SCR_GOMOKU_LOBBY); }));
    if (!why.empty())
        global().messageBarView->show(why);
    leaveFor(SCR_GOMOKU_LOBBY);
}

void Exits::leaveFor(std::string_view screen, const protocol::Id& next)
{
    // When the next screen is for this same table, the link is handed over instead of the server
    // being notified.
    if (next == link_.id())
        link_.handOver();
    else
        link_.notifyServer();
    fadeTo(screen);
}

}  // namespace scenes::caro
