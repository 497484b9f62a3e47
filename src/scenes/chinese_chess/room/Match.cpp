/*
 * Takes over new table details and keeps the list of viewers current between them, fetching
 * avatars as players come in. updateTableProperties replaces the details as a whole and resets the
 * move flag and the restart count, while role and neverRestart stay as they are.
 */
#include "scenes/chinese_chess/room/Match.h"

#include "core/Global.h"
#include "core/ResourceProvider.h"
#include "protocol/Codes.h"

#include <algorithm>

namespace scenes::chess {
namespace {

using protocol::GAME_STATUS;

void fetchAvatar(const Player& player)
{
    if (player.avatar)
        global().resourceProvider->downloadAvatar(*player.avatar);
}

}  // namespace

void Match::updateTableProperties(TableDetails details)
{
    gameData = std::move(details);
    version = gameData.version;
    // For a guest at the bottom, false == false makes it his turn when the host is not to move;
    // for a host or a viewer it takes true == true.
    isMyTurn = gameData.isHostTurn == isHostAtBottom();
    isMove = false;
    restartCounter = 0;
    std::ranges::for_each(viewers(), fetchAvatar);
}

bool Match::isPlaying() const
{
    return gameData.status == GAME_STATUS.PLAYING;
}

bool Match::hasStarted() const
{
    return gameData.status >= GAME_STATUS.PLAYING;
}

// The pointer leads into the vector itself, so it must not be kept across insertViewer,
// removeViewer or new table details.
Player* Match::findViewer(std::string_view name)
{
    if (!gameData.viewers)
        return nullptr;
    const auto found = std::ranges::find(*gameData.viewers, name, &Player::username);
    return found == gameData.viewers->end() ? nullptr : &*found;
}

void Match::insertViewer(const Player& viewer)
{
    if (!gameData.viewers)
        gameData.viewers.emplace();
    if (!findViewer(viewer.username))
        gameData.viewers->push_back(viewer);
    fetchAvatar(viewer);
}

void Match::removeViewer(std::string_view name)
{
    if (gameData.viewers)
        std::erase_if(*gameData.viewers, [name](const Player& viewer) { return viewer.username == name; });
}

}  // namespace scenes::chess
