/*
 * Keeps the match's guest and viewers in step with the server's messages, and has the display show
 * the change. The constructor registers the handlers: pushes of a known type arrive already
 * decoded, while readiness and kicks arrive as whole messages, because their handlers must look
 * for failure first. The handlers change the match before they call on the display.
 */
#include "scenes/chinese_chess/room/Company.h"

#include "base/Pattern.h"
#include "base/Utf8.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Sound.h"
#include "scenes/chinese_chess/room/Exits.h"
#include "scenes/chinese_chess/room/SideBets.h"
#include "scenes/chinese_chess/room/TableDisplay.h"

namespace scenes::chess {

using namespace Constants;
using namespace protocol::chess;

std::string departureText(const Departure& player)
{
    return base::utf8::isolated(player.username) + " " + MUI.LEFT_LABEL;
}

std::string kickText(const GuestKicked& kicked)
{
    return base::utf8::isolated(kicked.guest) + " " + MUI.IS_KICKED_LABEL;
}

Company::Company(Match& match, TableLink& link, TableDisplay& display, Exits& exits, SideBets& bets)
    : match_(match), display_(display), exits_(exits), bets_(bets)
{
    // The user's role is read once, at construction: hosts and viewers hear of a new guest, while
    // a guest doesn't listen for one.
    if (match.role != GUEST_ROLE) {
        link.onPushOf<Player>(TYPE.GUEST_JOINS_CHINESE_CHESS_TABLE,
                              std::bind_front(&Company::guestJoinsChineseChess, this));
    }
    link.on(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE, std::bind_front(&Company::guestReadyInChineseChess, this));
    link.onPushOf<Player>(TYPE.VIEWER_JOINS_CHINESE_CHESS_TABLE,
                          std::bind_front(&Company::viewerJoinsChineseChess, this));
    link.onPushOf<Departure>(TYPE.VIEWER_QUITS_CHINESE_CHESS_TABLE,
                             [this](const Departure& viewer) { viewerQuitsChineseChess(viewer.username); });
    link.on(TYPE.KICK_VIEWER, std::bind_front(&Company::kickViewer, this));
}

void Company::guestJoinsChineseChess(Player guest)
{
    Util::playSound("join.mp3");
    global().messageBarView->show(base::utf8::isolated(guest.username) + MUI.HAS_JOINED_LABEL);

    TableDetails& table = match_.gameData;
    // The guest starts with the host's remaining time, set before the copy into the table. Without
    // a host, the time that came with the message stays.
    if (table.host)
        guest.remainingTime = table.host->remainingTime;
    table.guest = guest;
    bets_.showPlayers();
    // The guest and the bets are up to date even when there is no view; the steps below are done
    // only with one.
    if (auto* view = display_.view()) {
        table.status = GAME_STATUS.WAITING;
        // Only a viewer is shown the guest's win count from the table; the host sees 0 for a
        // newcomer.
        view->updateTopView(guest, match_.isViewer() ? table.guestWinCount : 0);
        display_.showStatus();
        view->invitations().updateInviteListState(table.status);
    }
}

void Company::guestReadyInChineseChess(const ServerMessage& message)
{
    // Only failures are turned away, so an answer and a push both make the table ready.
    if (message.failed())
        return;
    match_.gameData.status = GAME_STATUS.READY;
    display_.showStatus();
}

void Company::viewerJoinsChineseChess(const Player& viewer)
{
    Util::playSound("join.mp3");
    match_.insertViewer(viewer);
    display_.showViewers();
}

// Takes just the name, so that kickViewer can use it for somebody else's removal too.
void Company::viewerQuitsChineseChess(const std::string& viewer)
{
    Util::playSound("left.mp3");
    match_.removeViewer(viewer);
    display_.showViewers();
}

void Company::kickViewer(const ServerMessage& message)
{
    if (message.failed() || !message.hasData())
        return;
    const auto kicked = message.dataAs<ViewerKicked>();
    // Somebody else's kick is handled like a departure, sound included. When the name is the
    // user's own, the viewers' list is left alone: the user is told who did it and leaves the room
    // without a question.
    if (kicked.username != global().user.username)
        return viewerQuitsChineseChess(kicked.username);
    global().alert->show(base::formatPattern(MUI.BE_KICKED, base::utf8::isolated(kicked.kicker)),
                         {MUI.DISMISS_BUTTON_LABEL});
    exits_.leaveGameScence();
}

}  // namespace scenes::chess
