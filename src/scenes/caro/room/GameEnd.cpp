/*
 * Turns the end of a game into a report to the server and a result on the screen. Board events and
 * the view's clock lead to finishGomoku when the user has lost; the server's word comes back
 * through finishesGomokuCallback, which stops the turns and shows the result. Until the user goes
 * on from it or forgetResult runs, isResultUnread_ lets outranks hold that result against details
 * of the same game. lastEnded_ outlives both, so a repeated report is still recognised.
 */
#include "scenes/caro/room/GameEnd.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/constants/Gomoku.h"
#include "core/util/Sound.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"
#include "scenes/caro/room/Turns.h"

namespace scenes::caro {
namespace {

using namespace Constants;
using namespace protocol::caro;
using base::Json;

}  // namespace

GameEnd::GameEnd(Match& match, TableLink& link, TableDisplay& display, Turns& turns)
    : match_(match), link_(link), display_(display), turns_(turns)
{
    display_.boardEvent.listen(link_.stay(), [this](const views::caro::BoardEvent& event) { hear(event); });
    display_.on<views::caro::TimeUp>(link_.stay(), [this](const auto&) { timeUp(); });
    display_.on<views::caro::RestartMatch>(link_.stay(), [this](const auto&) {
        // Cleared before the request, so that outranks no longer holds the result over the details
        // that answer it.
        isResultUnread_ = false;
        link_.getDetailsOfTable(true, false);
    });
    link_.on(TYPE.FINISH_MATCH, [this](const auto& message) { finishesGomokuCallback(message); });
    link_.onPush(TYPE.RESTART_MATCH, [this](const auto& push) { restartsGomoku(push); });
}

void GameEnd::hear(const views::caro::BoardEvent& event)
{
    if (const auto* mate = std::get_if<views::caro::Checkmate>(&event)) {
        match_.isOver = true;
        if (auto* view = display_.view()) {
            // The role in the event is the winner's. For a guest at the bottom who made the five,
            // both sides of the comparison are false, hence equal, and bottomWon is true.
            const bool bottomWon = (mate->role == protocol::Role::Host) == match_.isHostAtBottom();
            view->updateBottomAvatarViewStatus(bottomWon ? AVATAR::HAPPY : AVATAR::SURPRISE);
            view->updateTopAvatarViewStatus(bottomWon ? AVATAR::SURPRISE : AVATAR::HAPPY);
        }
        // Only the loser reports the five; the winner and the viewers wait for the server's word.
        if (match_.isSeated() && mate->role != match_.role)
            finishGomoku(GAME_DATA.NORMAL);
    } else if (std::holds_alternative<views::caro::Draw>(event) && match_.isSeated()) {
        link_.send(TYPE.VERIFY_DRAW_MATCH, Json::object({{"version", match_.details.version}}));
    }
}

void GameEnd::forgetResult()
{
    isResultUnread_ = false;
    finishDelay_.stop();
}

bool GameEnd::outranks(const MatchDetails& details) const
{
    if (!isResultUnread_)
        return false;
    const MatchDetails& ended = match_.details;
    const auto nameOf = [](const std::optional<Seated>& player) { return player ? player->username : std::string{}; };
    // Moves of the next game may already stand under the result, each raising the version.
    const bool isNewGame = details.status >= GAME_STATUS.PLAYING && details.version > lastEnded_;
    // With lastEnded_ at 30, details in play at version 31 are a new game and replace the result;
    // the same two players at version 30 do not.
    return !isNewGame && details.host.username == ended.host.username && nameOf(details.guest) == nameOf(ended.guest);
}

/// A move on its way was made in time, whatever the clock shows while it waits.
void GameEnd::timeUp()
{
    if (match_.isOwnTurn() && !turns_.isWaiting() && !match_.isOver)
        finishGomoku(GAME_DATA.TIME_UP);
}

void GameEnd::finishGomoku(int reason)
{
    // Kept for the callback, which takes the reason from here when the message is an answer and
    // not a push.
    reported_ = reason;
    link_.send(TYPE.FINISH_MATCH, Json::object({{"version", match_.details.version}, {"reason", reason}}));
}

/// The sender of a report has lost, for the reason he gave; a broadcast names the winner and the reason.
void GameEnd::finishesGomokuCallback(const protocol::ServerMessage& message)
{
    if (!message.succeeded() && !message.isPush())
        return;
    if (!message.hasData())
        return turns_.stopGame();
    const auto finished = message.dataAs<Finished>();
    // The link may bring the news again, late, when the next game has begun.
    if (finished.version <= lastEnded_)
        return;
    lastEnded_ = finished.version;
    // The version never goes down: a local 42 stays 42 when the report says 41.
    match_.details.version = std::max(match_.details.version, finished.version);
    Util::playSound("check.mp3");
    match_.isOver = true;
    isResultUnread_ = true;
    turns_.stopGame();
    // An answer goes to the player who reported his own loss, and he sits at the bottom, so only a
    // push can make the bottom player the winner.
    const bool bottomWon = message.isPush() && finished.winner.username == match_.bottomName();
    const int reason = message.isPush() ? finished.reason : reported_;
    const auto delay = reason == GAME_DATA.NORMAL ? Constants::GOMOKU_SHOW_CHECKMATE_IMG_DURATION : 0ms;
    // The view is looked up when the delay ends, because the table may have been built anew by
    // then.
    finishDelay_.once(delay, [this, bottomWon, reason] {
        if (auto* view = display_.view())
            view->showFinishGame(bottomWon, reason, match_.details.winningBet);
    });
}

void GameEnd::restartsGomoku(const protocol::ServerMessage& push) const
{
    turns_.cancelMove();
    if (push.data["reason"].asInteger() == GAME_DATA.DRAW && match_.isSeated())
        global().messageBarView->show(MUI.DRAW_GAME_RESTART_MESSAGE);
    link_.getDetailsOfTable(true, false);
}

}  // namespace scenes::caro
