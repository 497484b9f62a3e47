/*
 * Leads from a tapped pairing, or from the countdown's button, to a table or a replay. `act`
 * chooses between the two by the state of the match. Joining takes two steps: `join` sends the
 * request, and `takeJoined` changes the scene when the server's answer names a table. A replay
 * needs no request here and opens directly.
 */
#include "scenes/tournament/MatchJoins.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/TournamentDetailState.h"
#include "engine/Time.h"
#include "scenes/Navigation.h"
#include "scenes/tournament/DetailDisplay.h"
#include "scenes/tournament/TournamentLink.h"

namespace scenes::tournament {
namespace {

using namespace Constants;
using protocol::TournamentMatch;
using protocol::TournamentMatchStatus;

}  // namespace

MatchJoins::MatchJoins(const TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display,
                       Navigation& navigation)
    : state_(state), link_(link), navigation_(navigation)
{
    link.on(TYPE.JOIN_TOURNAMENT_MATCH, [this](const ServerMessage& answer) { takeJoined(answer); });
    display.pairingTapped.listen(lifetime_, [this](std::size_t pairing) { act(pairing); });
    display.ownGameEntered.listen(lifetime_, [this] {
        // There may be no game of the user's own at this moment, in which case the tap does
        // nothing.
        if (const auto* game = state_.timerPanel(engine::now()).game)
            join(*game);
    });
}

void MatchJoins::act(std::size_t pairing)
{
    const auto* matches = state_.matches(state_.selectedRound());
    // The index comes from a drawn row, while the list is read afresh from the state. With 4
    // pairings, index 4 is already past the end and is ignored.
    if (!matches || pairing >= matches->size())
        return;
    const auto& match = (*matches)[pairing];
    if (!match.secondPlayer)
        return;  // a bye
    // Anything but finished goes to the table, so a status added later would be joined too.
    if (match.status != static_cast<int>(TournamentMatchStatus::FINISHED))
        return join(match);
    // A match can be finished without a recorded game; then there is nothing to replay.
    if (!match.chineseChessGameId.empty())
        openReplay(match.chineseChessGameId);
}

void MatchJoins::join(const TournamentMatch& match) const
{
    link_.send(TYPE.JOIN_TOURNAMENT_MATCH, protocol::JoinMatchRequest{.tournamentId = link_.id(),
                                                                      .roundIndex = match.roundIndex,
                                                                      .matchId = match.id,
                                                                      .firstPlayer = match.firstPlayerUsername,
                                                                      .secondPlayer = match.secondPlayerUsername});
}

void MatchJoins::takeJoined(const ServerMessage& answer)
{
    const auto joined = answer.dataAs<protocol::JoinMatchAnswer>();
    const auto& match = joined.tournamentMatch;
    // An answer that names no table changes nothing, and the user stays on the page.
    if (match.chineseChessTableId.empty())
        return;
    // Stored before the change of scene, so that the next scene finds it from the start.
    global().cookies.previousScence = std::string(SCR_TOURNAMENT_DETAILS);
    navigation_.gotoGameScene(match.chineseChessTableId, GAME_DATA.TOURNAMENT, state_.roleAt(match));
}

void MatchJoins::openReplay(const protocol::Id& gameId)
{
    // Just the game's id is filled in; the other fields keep their defaults.
    global().cookies.historyItemDetail = core::HistoryItem{.gameId = gameId};
    global().cookies.previousScence = std::string(SCR_TOURNAMENT_DETAILS);
    navigation_.gotoHistoryDetails();
}

}  // namespace scenes::tournament
