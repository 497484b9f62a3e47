/*
 * Looks after a tournament table before its game and when it is cancelled. While the game has not
 * started, it asks for the table details at a fixed interval, and pushes about players who come or
 * go update the match in between. A cancellation ends the asking and leads out of the room.
 */
#include "scenes/chinese_chess/room/TournamentWait.h"

#include "core/Constants.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "scenes/chinese_chess/room/Exits.h"
#include "scenes/chinese_chess/room/TableDisplay.h"

namespace scenes::chess {
namespace {

using namespace Constants;

constexpr auto refreshPeriod = 5s;
constexpr auto cancellationReadingTime = 5s;

}  // namespace

TournamentWait::TournamentWait(Match& match, TableLink& link, TableDisplay& display, Exits& exits)
    : match_(match), link_(link), display_(display), exits_(exits)
{
    for (const auto type : presencePushes())
        link.on(type, std::bind_front(&TournamentWait::updateTournamentStatus, this));
    link.on(TYPE.CANCEL_TOURNAMENT_TABLE, [this](const auto&) { showTournamentAlert(); });
    display.on(views::chess::RoomAction::CloseFinishDialog, [this] {
        if (match_.gameData.isTournament())
            exits_.leaveGameScence();
    });
}

TournamentWait::~TournamentWait()
{
    // The alert is shown by the runtime and not on the room's own layer, so it is taken down here.
    tournamentResultAlert_.remove();
}

// Each answer decides anew whether to go on. Missing details, an ordinary table or a game in play
// stop the timer.
void TournamentWait::updateTournamentMatchInfo(const std::optional<TableDetails>& details)
{
    if (details && details->isTournament() && details->status != GAME_STATUS.PLAYING)
        getTournamentMatchInfo_.every(refreshPeriod, [this] { link_.refresh(); });
    else
        getTournamentMatchInfo_.stop();
}

void TournamentWait::updateTournamentStatus(const ServerMessage& push)
{
    auto details = push.dataAs<std::optional<TableDetails>>();
    if (!details)
        return;
    // The board is not rebuilt here. Taking the version of a move that it has missed would hide that for good.
    if (details->status == GAME_STATUS.PLAYING && details->version > match_.version)
        return link_.refresh();
    match_.updateTableProperties(std::move(*details));
    display_.showStatus();
}

void TournamentWait::showTournamentAlert()
{
    const auto leave = [this] {
        tournamentResultAlert_.remove();
        exits_.leaveGameScence();
    };
    getTournamentMatchInfo_.stop();  // The table is gone, and asking for it would only bring a second alert.
    // A repeated cancellation replaces the alert instead of stacking a second one on top.
    tournamentResultAlert_.remove();
    tournamentResultAlert_ =
        engine::runtime().alerts().show({.message = MUI.TOURNAMENT_MATCH_CANCEL, .buttons = {MUI.OK_BUTTON_LABEL}},
                                        {link_.stay(), [leave](int) { leave(); }});
    // The user is taken out after this delay even if he never presses the button.
    leaveGameScenceTimer_.once(cancellationReadingTime, leave);
}

}  // namespace scenes::chess
