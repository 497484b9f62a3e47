/*
 * Shares a finished game on Facebook in two steps: ask sends both players' details to the server
 * behind a spinner, and post opens the share with an image path it is given. The spinner may stay
 * up through both, and goes when the user taps the dim, when putAwaySpinner is called or when the
 * share calls back.
 */
#include "scenes/chinese_chess/history/GameSharing.h"

#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Sharing.h"
#include "core/constants/Hosts.h"
#include "core/util/Dates.h"
#include "views/Controls.h"
#include "views/Dialog.h"
#include "views/Spinner.h"

namespace scenes::chess {

using namespace Constants;

void GameSharing::ask(const views::chess::ReplayGame& game)
{
    // Asking again replaces the earlier spinner, so two never lie on each other.
    spinner_.remove();
    auto& wait = layer_.addGroup();
    spinner_ = wait;
    // A tap on the dim removes the spinner only; the request already sent is not withdrawn.
    views::addDim(wait, 0.5, [this] { spinner_.remove(); });
    views::addSmallSpinner(wait, views::screenCenter());
    const auto& host = game.host;
    const auto& guest = game.guest;
    global().network->tcpSend(
        {GROUP.COMMON, TYPE.SHARE_OLD_GAME,
         protocol::chess::OldGameSharing{gameId_, host.username, host.chineseChessLevel, host.avatar, guest.username,
                                         guest.chineseChessLevel, guest.avatar}});
}

/// A replay opened from a tournament knows only the game, so the post is made from the steps.
void GameSharing::post(const views::chess::ReplayGame& game, const std::string& imagePath)
{
    if (!global().cookies.historyItemDetail)
        return;
    const auto& loser = game.loser.username;
    // With "an" as last host, "binh" as last guest and "an" as loser, the winner is "binh" and the
    // title reads "binh vs an".
    const auto& winner = game.lastHost.username == loser ? game.lastGuest.username : game.lastHost.username;
    const auto& startAt = game.startAt;
    core::shareOnFacebook(
        {.link = GAME_URL + "/#previous-games/" + gameId_.text(),
         .title = winner + " vs " + loser,
         .description = startAt.empty()
                            ? std::string()
                            : base::formatPattern(MUI.GAME_STARTED_AT, Util::covertStringToHourString(startAt),
                                                  Util::covertStringToDateString(startAt)),
         .picture = GAME_URL + "/" + imagePath},
        {lifetime_, [spinner = spinner_]() mutable { spinner.remove(); }});
}

bool GameSharing::putAwaySpinner()
{
    // The result tells the caller whether a spinner was there to put away.
    if (!spinner_)
        return false;
    spinner_.remove();
    return true;
}

}  // namespace scenes::chess
