/*
 * Starts a reminder when a change of status makes the table wait for this user, and hands it a
 * condition that tells when his step is done.
 */
#include "scenes/caro/room/Reminders.h"

#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/room/Reminder.h"

namespace scenes::caro {

using namespace Constants;
using protocol::Role;

void Reminders::remindOnChange(std::optional<protocol::GameStatus> before)
{
    const auto status = match_.details.status;
    // With no earlier status the comparison is unequal, so the first details count as a change.
    if (before == status)
        return;
    const auto* board = display_.board();
    const bool isFirstMove =
        status == GAME_STATUS.PLAYING && match_.isOwnTurn() && board && board->game().stoneCount() == 0;
    const bool isDue = (match_.role == Role::Guest && status == GAME_STATUS.WAITING) ||
                       (match_.role == Role::Host && status == GAME_STATUS.READY) || isFirstMove;
    if (!isDue)
        return;
    reminder_.renew();
    room::remindWhile(reminder_, [this, status, version = match_.details.version] {
        const auto& details = match_.details;
        // A first move leaves the status at PLAYING and raises the version, so only the version
        // can end that reminder. The other two end with the status.
        return details.status == status && (status != GAME_STATUS.PLAYING || details.version == version);
    });
}

}  // namespace scenes::caro
