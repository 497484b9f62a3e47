/*
 * Lets a viewer take a seat at another table while he watches this one. Invitations and join
 * answers go from the link to seating_, whose three signals either lead to the new seat's screen
 * or put the cookie back to this table.
 */
#include "scenes/caro/room/Invitations.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "scenes/caro/room/Exits.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableLink.h"

namespace scenes::caro {

using namespace Constants;
using protocol::Role;

Invitations::Invitations(const Match& match, TableLink& link, Exits& exits) : match_(match), link_(link), exits_(exits)
{
    // A seated player gets no listeners at all, so invitations do nothing here during his own
    // game.
    if (match_.isSeated())
        return;
    seating_.tagsJoins = false;
    seating_.watched = link_.id();
    for (const auto type : {TYPE.INVITE_PLAYER, TYPE.INVITE_ALL_PLAYERS})
        link_.on(type, [this](const auto& push) { seating_.isInvitedCallback(push); });
    link_.on(TYPE.JOIN_MATCH, [this](const auto& answer) { seating_.joinTableCallback(answer); });
    seating_.seated.listen(link_.stay(), [this](Role role) {
        exits_.leaveFor(role == Role::Host ? SCR_GOMOKU_HOST : SCR_GOMOKU_GUEST, global().cookies.gomoku.matchId);
    });
    seating_.refused.listen(link_.stay(), [this] {
        // The cookie is set back in both failing cases, so that it does not go on naming a table
        // where the user has no seat.
        stayHere();
        link_.refresh();
    });
    seating_.declined.listen(link_.stay(), [this] {
        stayHere();
        global().alert->show(MUI.CANNOT_JOIN_TABLE, {MUI.DISMISS_BUTTON_LABEL});
    });
}

/// The cookie named the table asked for; it names this one again.
void Invitations::stayHere() const
{
    global().cookies.gomoku.matchId = link_.id();
}

}  // namespace scenes::caro
