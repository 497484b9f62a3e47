/*
 * Shows the result of a replayed game in a popup, winner first. showSoon starts a timer, cancel
 * stops it, and show builds the popup from the last host and guest; closing it emits closed.
 */
#include "scenes/chinese_chess/history/GameResult.h"

#include "core/Constants.h"
#include "views/dialogs/ResultPopupHistory.h"

namespace scenes::chess {
namespace {

using namespace Constants;

constexpr auto resultDelay = 1200ms;
// The rows lie this far to either side of the screen's middle, so 75 apart.
constexpr double playerRowShift = 37.5;

}  // namespace

void GameResult::showSoon(const views::chess::ReplayGame& game)
{
    delay_.once(resultDelay, [this, &game] { show(game); });
}

void GameResult::show(const views::chess::ReplayGame& game)
{
    if (popup_)
        return;
    const auto& host = game.lastHost;
    const auto& guest = game.lastGuest;
    // The loser is found by name, and the host counts as the winner unless that name is his.
    const bool hostLost = host.username == game.loser.username;
    const auto& winner = hostLost ? guest : host;
    const auto& loser = hostLost ? host : guest;
    auto& popup = layer_.add<views::ResultPopupHistory>();
    popup_ = popup;
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 - playerRowShift},
                           .avatar = winner.avatar,
                           .username = winner.username,
                           .money = winner.money,
                           .isWinner = true});
    popup.showPlayerStats({.at = {WIDTH / 6, HEIGHT / 2 + playerRowShift},
                           .avatar = loser.avatar,
                           .username = loser.username,
                           .money = loser.money,
                           .loseReason = game.loser.loseReason});
    popup.popupEvent.listen(lifetime_, [this] {
        // The handle is emptied before the signal, so a listener may ask for the result again
        // without being stopped by the old popup.
        popup_.remove();
        closed.emit();
    });
}

}  // namespace scenes::chess
