/*
 * Carries the wish to start a game over between the user, the server and the opponent, and closes
 * the game when the restart comes. A question from the server is answered through
 * confirmRestarting, either at once or from the alert's handler. A successful confirmation
 * refreshes the table, and so does a pushed restart, though a draw that is news to the user is
 * first shown in a popup.
 */
#include "scenes/chinese_chess/room/Restarts.h"

#include "base/Utf8.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/chinese_chess/room/Turns.h"

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;

constexpr int mostRequests = 3;

// Numbered from 1 in the order of the alert's buttons, so the two must be changed together.
enum Answer { Never = 1, No, Yes };

}  // namespace

Restarts::Restarts(Match& match, TableLink& link, TableDisplay& display, Turns& turns)
    : match_(match), link_(link), display_(display), turns_(turns)
{
    link.on(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE, [this](const ServerMessage& message) {
        if (message.isQuestion())
            showRestartingConfirmation(message.dataAs<RestartQuestion>().requesterName);
        else if (message.succeeded())
            link_.refresh();
    });
    link.onPush(TYPE.RESTARTS_CHINESE_CHESS_TABLE,
                [this](const ServerMessage& push) { restartsChineseChess(push.dataAs<Restart>().reason); });
}

void Restarts::requestToRestart()
{
    // The count rises before it is compared, so the third request disables the menu row and is
    // itself still sent. New table details set the count back to 0.
    if (++match_.restartCounter >= mostRequests && display_.view())
        display_.view()->setDisabled(Util::MenuRow::Restart, true);
    link_.send(TYPE.REQUEST_TO_RESTART_CHINESE_CHESS_TABLE);
}

void Restarts::showRestartingConfirmation(const std::string& requester)
{
    if (match_.neverRestart)
        return confirmRestarting(false);

    const auto onAnswer = [this](int button) {
        if (button == Never)
            match_.neverRestart = true;
        else if (button == Yes)
            turns_.cancelMove();
        // Never sends a refusal just as No does; the flag then makes later questions be refused
        // without an alert.
        confirmRestarting(button == Yes);
    };
    global().alert->show(base::utf8::isolated(requester) + " " + MUI.WANT_TO_RESTART_LABEL + "\n",
                         {{MUI.NEVER_BUTTON_LABEL, MUI.NO_BUTTON_LABEL, MUI.YES_BUTTON_LABEL}, Yes},
                         {link_.stay(), onAnswer});
}

void Restarts::confirmRestarting(bool allow) const
{
    link_.send(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE, RestartReply{link_.id(), allow});
}

void Restarts::restartsChineseChess(RestartReason reason) const
{
    turns_.cancelMove();
    // A declared draw is shown to players and viewers alike, an agreed one to viewers alone; with
    // other reasons the table is refreshed at once.
    const bool isNews =
        reason == RestartReason::DeclaredDraw || (reason == RestartReason::AgreedDraw && match_.isViewer());
    if (!isNews || !display_.view())
        return link_.refresh();

    turns_.stopGame();
    auto& popup = display_.view()->showRestartGame(reason);
    // The popup is removed last, because this handler is held by the popup's own event.
    popup.popupEvent.listen(link_.stay(), [this, &popup] {
        link_.refresh();
        popup.removeSelf();
    });
}

}  // namespace scenes::chess
