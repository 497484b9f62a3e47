/*
 * Answers questions about the table from its current data and the user's role, and stores no
 * result, so an answer changes as soon as the data does.
 */
#include "views/chinese_chess/Table.h"

#include "core/Constants.h"
#include "core/Global.h"

namespace views::chess {
namespace {

bool isPending(const std::optional<std::chrono::seconds>& wait)
{
    // A wait of exactly 0 still counts as pending; an absent or negative one does not.
    return wait && *wait >= 0s;
}

}  // namespace

bool Table::is(protocol::Role wanted, protocol::GameStatus status) const
{
    return role == wanted && gameData.status == status;
}

bool Table::isMultiSet() const
{
    const auto& settings = global().cookies.settingsOf(Constants::GAME_ID::CHINESE_CHESS);
    return settings.maxSetNumber.value_or(1) > 1 && gameData.setNumber > 1;
}

bool Table::isWaitingForRoundStart() const
{
    return isTournamentMatch() && isPending(gameData.waitingTimeForStartRound);
}

bool Table::isWaitingForKickOff() const
{
    // The wait for the round comes first, so the two waits are never reported together.
    return isTournamentMatch() && !isWaitingForRoundStart() && isPending(gameData.remainingTimeForKickOf);
}

bool Table::areBothOnline() const
{
    return gameData.isHostOnline == true && gameData.isGuestOnline == true;
}

std::chrono::seconds Table::stepTime() const
{
    const auto given = gameData.noLimitTimeStep ? gameData.time : gameData.timeForOneStep;
    return given > 0s ? given : protocol::chess::defaultTimeForOneStep;
}

}  // namespace views::chess
