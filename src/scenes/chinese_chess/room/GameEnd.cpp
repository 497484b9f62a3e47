/*
 * Turns the message about a finished game into a result on the screen and keeps it there until the
 * user or a timer goes on. finishesChineseChess stops the game and hands the message to
 * showResult, which builds the Outcome through outcomeOf and nextRole. The message's data stays in
 * result_, and while it is set, outranks can tell a caller to hold back table details. A restart
 * tap, an overdue break, a pushed start of a game or a rebuild of the room clears it.
 */
#include "scenes/chinese_chess/room/GameEnd.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/GameRules.h"
#include "core/util/Sound.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/SideBets.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/chinese_chess/room/Turns.h"
#include "views/chinese_chess/ResultPopup.h"

#include <algorithm>
#include <utility>

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;
using views::chess::Outcome;

/// What the winning player gets of each side bet.
constexpr int playersSharePercent = 1;

/// Whatever the server says, the wait for the end of a break fits a duration.
constexpr std::chrono::seconds longestBreak = 1h;
constexpr auto breakMargin = 2s;

/// Long enough for the change to the room to be over, which has pictures of its own to make.
constexpr auto resultPreparationDelay = 2s;

std::string nameOf(const std::optional<Player>& player)
{
    return player ? player->username : "";
}

void listOnce(std::vector<std::string>& names, const std::string& name)
{
    if (!name.empty() && std::ranges::count(names, name) == 0)
        names.push_back(name);
}

// The two sides of a bet land in opposite lists. If the offer backs A and A wins, betHost goes to
// the winners and betGuest to the losers; a bet without a betGuest gives an empty name, which
// listOnce drops. A bettor with three bets is listed once, yet all three amounts count towards
// bonusSum.
void settle(const std::vector<ViewerBet>& bets, const std::string& winner, Outcome& outcome)
{
    for (const ViewerBet& bet : bets) {
        const bool offerWon = bet.betForUser == winner;
        listOnce(offerWon ? outcome.winnerBettors : outcome.loserBettors, bet.betHost);
        listOnce(offerWon ? outcome.loserBettors : outcome.winnerBettors, bet.betGuest.value_or(""));
        outcome.bonusSum += Util::bonusBettingForUserWin(bet.amount, playersSharePercent);
    }
}

}  // namespace

GameEnd::GameEnd(const Match& match, TableLink& link, TableDisplay& display, Turns& turns, SideBets& bets)
    : match_(match), link_(link), display_(display), turns_(turns), bets_(bets)
{
    link.on(TYPE.FINISHES_CHINESE_CHESS_TABLE, std::bind_front(&GameEnd::finishesChineseChess, this));
    link.onPush(TYPE.HOST_START_CHINESE_CHESS_TABLE, [this](const auto&) { result_.reset(); });
    link.on(TYPE.HOST_START_CHINESE_CHESS_TABLE, [this](const auto&) {
        prepareResult_.once(resultPreparationDelay, [] { views::chess::ResultPopup::prepare(); });
    });
    display.on(views::chess::RoomAction::RestartMatch, [this] { goOn(); });
}

void GameEnd::forgetResult()
{
    result_.reset();
    breakOverdue_.stop();
}

void GameEnd::goOn()
{
    result_.reset();
    link_.refresh();
}

// With a result showing for set 2 at version 40, details in play at version 41 or of set 3 are a
// new game and get through. Details of set 2 at version 40 are held back as long as both names
// match. An empty seat compares as an empty name, so a player who has left counts as a change.
bool GameEnd::outranks(const TableDetails& details) const
{
    if (!result_)
        return false;
    const TableDetails& ended = match_.gameData;
    const bool isNewGame = details.status == GAME_STATUS.PLAYING &&
                           (details.version > match_.version || details.currentSet != ended.currentSet);
    return !isNewGame && nameOf(details.host) == nameOf(ended.host) && nameOf(details.guest) == nameOf(ended.guest);
}

void GameEnd::finishesChineseChess(const ServerMessage& message)
{
    if (!message.hasData())
        return;
    const auto finish = message.dataAs<GameFinish>();
    auto* view = display_.view();
    if (finish.winner)
        bets_.hide();

    // The answer to the user's own report ends the game whatever state it carries, while a push
    // must say FINISHED. Without a view, or when a push names no winner, the table is refreshed
    // instead of a result being shown.
    const bool isOwnReport = message.succeeded();
    if (isOwnReport || (message.isPush() && finish.state == GAME_STATUS.FINISHED)) {
        Util::playSound("finish.mp3");
        turns_.stopGame();
        if (view && (isOwnReport || finish.winner))
            showResult(message);
        else
            link_.refresh();
    }
    if (view && finish.winner && finish.winner->money && finish.loser && finish.loser->money)
        view->updateUsersMoney(*finish.winner, *finish.loser);
}

void GameEnd::showResult(const ServerMessage& message)
{
    // A room that was cut off may still show the result of the game before.
    if (std::exchange(result_, message.data) != message.data)
        display_.view()->closeFinishGame();
    const Outcome outcome = outcomeOf(message.dataAs<GameFinish>(), message.succeeded());
    display_.view()->showFinishGame(outcome);

    // No tap leads on from a break, so a room that misses all of the next game would stay in it for good.
    breakOverdue_.stop();
    // A break of 30 seconds gives an interval of 32, and one of two hours is cut to an hour and 2
    // seconds. The timer repeats, so goOn runs at each interval until the next result or
    // forgetResult stops it.
    if (outcome.breakTime > 0s)
        breakOverdue_.every(std::min(outcome.breakTime, longestBreak) + breakMargin, [this] { goOn(); });
}

Outcome GameEnd::outcomeOf(const GameFinish& finish, bool isOwnReport) const
{
    // The winner is read without a check because showResult is called either with a winner or for
    // an own report, where the left side of && is already false. For a viewer the host is at the
    // bottom, so isWinner then means that the host won.
    Outcome outcome{.isWinner = !isOwnReport && match_.isBottom(finish.winner->username),
                    .reason = finish.reason,
                    .winMoney = finish.winningMoney.value_or(match_.gameData.winningMoney),
                    .bet = match_.bet(),
                    .bonus = finish.bonus,
                    .breakTime = finish.set.breakTime,
                    .roleSwitch = nextRole(finish, isOwnReport)};
    if (finish.winner)
        settle(bets_.currentBetList(), finish.winner->username, outcome);
    return outcome;
}

Role GameEnd::nextRole(const GameFinish& finish, bool isOwnReport) const
{
    if (match_.isViewer() || global().cookies.isActiveSwitchRole != true)
        return DEFAULT_ROLE;
    const bool isGuest = match_.role == GUEST_ROLE;
    const auto& kick = finish.set.kickReason;
    if (kick && kick->type == GAME_DATA.UNQUALIFIED_SET_GAME) {
        // The viewer's seat is offered only in answer to the user's own report of his loss.
        const bool namesUser = kick->username == global().user.username;
        if (namesUser && isOwnReport)
            return isGuest ? GUEST_NOT_ENOUGH_MONEY_SWITCH_TO_VIEWER_ROLE : HOST_ROLE;
        if (!namesUser && isGuest && !isOwnReport)
            return HOST_NOT_ENOUGH_MONEY_SWITCH_GUEST_TO_HOST_ROLE;
    }
    // A kick reason that fits neither case above also ends up here, such as a push that names the
    // user himself.
    return isGuest && !isOwnReport && finish.reason == GAME_DATA.QUIT ? GUEST_ROLE : DEFAULT_ROLE;
}

}  // namespace scenes::chess
