/*
 * Opens and closes the panels over the board as the view's toggles ask, and sends invitations.
 * Each handler fetches the view from the display at the time of the event, since the view is
 * replaced whenever the table is built anew. The invitee list takes two steps: it opens at once,
 * and the server's answer fills it later.
 */
#include "scenes/caro/room/Panels.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"

namespace scenes::caro {

using namespace Constants;
using namespace views::caro;

Panels::Panels(const Match& match, TableLink& link, TableDisplay& display)
    : match_(match), link_(link), display_(display)
{
    // The display's signals outlive each single view, so one registration, bound to the link's
    // lifetime, serves the whole visit.
    const auto& stay = link_.stay();
    display_.on<ShowMatchInfo>(stay, [this](const auto& toggle) { showMatchInfo(toggle.value); });
    display_.on<ShowViewerList>(stay, [this](const auto& toggle) { showViewerList(toggle.value); });
    display_.on<ShowInviteList>(stay, [this](const auto& toggle) { showInviteList(toggle.value); });
    display_.on<Invite>(stay, [this](const auto& invite) { invitePlayer(invite.user); });
    display_.on<InviteAll>(stay, [this](const auto&) { inviteAllPlayers(); });
    link_.onSuccess(TYPE.GET_INVITATION_PLAYERS, [this](const auto& answer) { getInvitationPlayersCallback(answer); });
}

void Panels::showMatchInfo(bool on) const
{
    auto* view = display_.view();
    if (!view)
        return;
    const MatchDetails& details = match_.details;
    if (on)
        view->showInfo(
            {.number = details.number, .bet = details.bet, .time = details.time, .password = details.password});
    else
        view->closeInfo();
}

void Panels::showViewerList(bool on) const
{
    auto* view = display_.view();
    // Details without a viewer list open the panel empty, as viewers() then gives an empty vector.
    if (view && on)
        view->showViewerList(match_.viewers());
    else if (view)
        view->closeViewerList();
}

void Panels::showInviteList(bool on) const
{
    auto* view = display_.view();
    // Viewers stop here, so neither the list nor its request is open to them.
    if (!view || !match_.isSeated())
        return;
    if (!on)
        return view->closeInviteeList();
    link_.send(TYPE.GET_INVITATION_PLAYERS);
    view->showInviteeList();
}

void Panels::getInvitationPlayersCallback(const protocol::ServerMessage& answer) const
{
    auto players = answer.dataAs<protocol::caro::InvitationPlayers>().players;
    // The answer may come when the view has gone, or may carry no players; in both cases the list
    // stays as it is. The vector is a local copy and can be moved from.
    if (auto* view = display_.view(); view && players)
        view->updateInviteList(std::move(*players));
}

void Panels::invitePlayer(const std::string& username) const
{
    global().messageBarView->show(MUI.INVITATION_IS_SENDING_LABEL + " " + base::utf8::isolated(username));
    // The link adds the matchId itself, so the data needs only the username.
    link_.send(TYPE.INVITE_PLAYER, base::Json::object({{"username", username}}));
}

void Panels::inviteAllPlayers() const
{
    global().messageBarView->show(MUI.INVITATION_IS_SENDING_TO_ALL_USERS);
    link_.send(TYPE.INVITE_ALL_PLAYERS);
}

}  // namespace scenes::caro
