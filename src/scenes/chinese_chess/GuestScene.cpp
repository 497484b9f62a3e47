/*
 * Adds to the common table screen what the guest alone handles: reporting himself ready, the
 * host's start, a changed stake, a kick and the host's departure. `createScene` registers these
 * handlers on the room that `GameScene::createScene` has just made. Applied details are checked
 * here first, and may send the guest away before the base class sees them.
 */
#include "scenes/chinese_chess/GuestScene.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/util/Money.h"
#include "core/util/Sound.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "scenes/chinese_chess/room/Room.h"

namespace scenes::chess {
namespace {

using namespace protocol::chess;

// Passed to the alert with its labels and compared with the button that comes back, so both uses
// must share one value.
constexpr int agreeButton = 1;

}  // namespace

void GuestScene::createScene()
{
    GameScene::createScene();
    TableLink& link = room().link;
    room().display.on(views::chess::RoomAction::Ready, [&link] { link.send(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE); });
    link.onPush(TYPE.HOST_START_CHINESE_CHESS_TABLE, [this](const auto&) { hostStartChinseChess(); });
    link.onPushOf<StakeChange>(TYPE.CHANGE_BETTING_AMOUNT, [this](const auto& change) { askAboutStake(change.bet); });
    link.onPushOf<Departure>(TYPE.KILL_CHINESE_CHESS_TABLE, std::bind_front(&GuestScene::killChineseChess, this));
    link.onPushOf<GuestKicked>(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE, [this](const GuestKicked& kicked) {
        // The push names the guest concerned; one that names somebody else is ignored.
        if (kicked.guest == global().user.username)
            room().exits.leaveAfterAlert(kickText(kicked), MUI.DISMISS_BUTTON_LABEL);
    });
}

void GuestScene::exitScene()
{
    GameScene::exitScene();
    // The alert is shown through the runtime and not in the scene's group, so it has to be taken
    // down here.
    stakeQuestion_.remove();
}

void GuestScene::applyDetails(const TableDetails& details)
{
    // Both checks come before the base call, so details that end the stay never reach the match. A
    // seat under another name leaves with an alert. An empty seat passes this check and is judged
    // by the status alone.
    if (details.guest && details.guest->username != global().user.username)
        return room().exits.leaveAfterAlert(MUI.TOKEN_IS_INVALID_LABEL, MUI.DISMISS_BUTTON_LABEL);
    if (details.status < GAME_STATUS.WAITING)
        return room().exits.leaveGameScence();

    GameScene::applyDetails(details);
    if (!details.isTournament())
        room().turns.remindWhile(GAME_STATUS.WAITING);
}

void GuestScene::hostStartChinseChess() const
{
    // The refresh does not hold up the start: `startGame` runs at once, and the answer is weighed
    // when it comes.
    if (room().match.hasNextSet())
        room().link.refresh();
    room().turns.startGame();
}

void GuestScene::askAboutStake(protocol::Money bet)
{
    // `bet` is captured by value, so agreeing sets the very stake that was asked about. Any other
    // button leaves the table.
    const auto onAnswer = [this, bet](int button) {
        if (button == agreeButton)
            changeBetAmount(bet);
        else
            room().exits.leaveGameScence();
    };
    const std::string stake = Util::toNumberWithSymol(bet);
    const std::string agree = base::formatPattern(MUI.AGREE_BET_CHANGED_BUTTON_LABEL, stake);
    stakeQuestion_.remove();  // Answered last, an earlier question would bring its stake back.
    stakeQuestion_ = engine::runtime().alerts().show({.title = MUI.CONFIRM_CHANGE_BET,
                                                      .message = base::formatPattern(MUI.BET_CHANGED_MESSAGE, stake),
                                                      .buttons = {{agree, MUI.CANCEL_BUTTON_LABEL}, agreeButton}},
                                                     {room().link.stay(), onAnswer});
}

void GuestScene::killChineseChess(const Departure& host) const
{
    room().exits.tellOfHostLeaving(departureText(host), HOST_ROLE);
    // The departure is told in either case, but only a started game has a finish to sound and
    // turns to stop.
    if (room().match.hasStarted()) {
        Util::playSound("finish.mp3");
        room().turns.stopGame();
    }
}

}  // namespace scenes::chess
