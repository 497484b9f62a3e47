/*
 * Keeps the viewers' bets in two lists, for the next game and for the running one, and mirrors
 * them in a popup and in the count on the room's button. A click in the popup changes no list: it
 * only sends a request, and the list changes when a message of the same type arrives. Such
 * messages share one path, which shows a refusal as an alert or applies the change and then renews
 * the tally. Whole lists come in through `replace`, which overwrites both.
 */
#include "scenes/chinese_chess/room/SideBets.h"

#include "base/Lookup.h"
#include "base/Overloaded.h"
#include "base/Pattern.h"
#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Money.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "protocol/chess/Match.h"
#include "protocol/chess/Room.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableDisplay.h"

#include <algorithm>

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;
using Popup = views::chess::BettingViewerPopup;

// Nothing is added to the list here. The offer shows up once an ADD_A_BET message arrives and
// `add` runs.
void createBetAPI(const TableLink& link, const Popup::CreateBet& bet)
{
    link.send(TYPE.ADD_A_BET, BetOffer{link.id(), bet.amount, bet.betForUser});
}

void cancelBetAPI(const TableLink& link, const Popup::CancelBet& bet)
{
    link.send(TYPE.REMOVE_A_BET, BetRequest{link.id(), bet.betId});
}

void confirmBetAPI(const TableLink& link, const Popup::ConfirmBet& bet)
{
    link.send(TYPE.CONFIRM_A_BET, BetRequest{link.id(), bet.betId});
}

// Picks the text by the error and by the request that was refused. Without a text the caller shows
// no alert.
std::optional<std::string> refusalText(const ServerMessage& answer)
{
    const bool wasTaking = answer.type == TYPE.CONFIRM_A_BET;
    // This error has a text only when the user tried to take a bet. For adding or removing one, it
    // is not in the table below either.
    if (wasTaking && answer.errorType() == ERROR.AN_INVALID_ACTION)
        return MUI.CONFIRM_BET_SLOW_WITH_ORTHER_USER;
    const auto tooPoor = base::formatPattern(wasTaking ? MUI.CONFIRM_BET_NOT_ENOUGH_MONEY : MUI.NOT_ENOUGH_RUBY_TO_BET,
                                             Util::toNumberWithSymol(global().user.money));
    return base::lookUp<std::string>(answer.errorType(), {{ERROR.NOT_ENOUGH_RUBY_TO_BET, tooPoor},
                                                          {ERROR.WRONG_ROLE, MUI.WRONG_ROLE_BETTING},
                                                          {ERROR.ALREADY_BET, MUI.ALREADY_BET_BETTING},
                                                          {ERROR.CANNOT_BE_REMOVED, MUI.CANNOT_BE_REMOVED_BETTING},
                                                          {ERROR.BET_NOT_FOUND, MUI.BET_NOT_FOUND_BETTING}});
}

// The predicate holds a reference to the name, so it must not outlive that string. Both callers
// use it up within a single search.
auto isOpenOfferOf(const std::string& viewer)
{
    return [&viewer](const ViewerBet& bet) { return bet.betHost == viewer && !bet.isTaken(); };
}

// Stops at zero instead of going below: 80 less 50 leaves 30, but with 30 the larger value is 50,
// and 50 less 50 leaves 0. A viewer who is not found or whose money is unknown is passed over.
void charge(Player* viewer, protocol::Money amount)
{
    if (viewer && viewer->money && amount > 0)
        viewer->money = std::max(*viewer->money, amount) - amount;
}

}  // namespace

SideBets::SideBets(engine::Group& layer, Match& match, TableLink& link, TableDisplay& display)
    : match_(match), link_(link), display_(display), bettingViewer_(layer.add<Popup>())
{
    hide();
    bettingViewer_.popupEvent.listen(link.stay(), std::bind_front(&SideBets::hear, this));
    display.on(views::chess::RoomAction::BettingViewer, [this] { showBettingViewerPopup(); });

    onBetMessage(TYPE.ADD_A_BET, &SideBets::add);
    onBetMessage(TYPE.REMOVE_A_BET, &SideBets::remove);
    onBetMessage(TYPE.CONFIRM_A_BET, &SideBets::confirm);
    // A viewer who goes takes only his untaken offer with him. A bet that somebody has accepted
    // stays in the list.
    link.onPushOf<Departure>(TYPE.VIEWER_QUITS_CHINESE_CHESS_TABLE,
                             [this](const Departure& viewer) { dropOpenOffer(viewer.username); });
    // Only the popup closes here. The lists stay until `replace` brings new ones.
    link.on(TYPE.RESTARTS_CHINESE_CHESS_TABLE, [this](const auto&) { hide(); });
    link.on(TYPE.HOST_START_CHINESE_CHESS_TABLE, [this](const ServerMessage& message) {
        // A viewer's lists come with the details that his room asks for.
        if (message.failed() || match_.isViewer())
            return;
        auto start = message.dataAs<GameStart>();
        replace(std::move(start.nextGameBetList), std::move(start.currentBetList), start.bet);
    });
}

// With a panel open, the click only closes that panel, and a second one brings up the popup. The
// action is passed on from the room view, so a view exists at this point.
void SideBets::showBettingViewerPopup() const
{
    if (!display_.view()->panels().closeIfOpen())
        bettingViewer_.setVisible(true);
}

void SideBets::hear(const Popup::Event& event) const
{
    std::visit(base::Overloaded{[this](Popup::Cancel) { hide(); },
                                [this](const Popup::CreateBet& bet) { createBetAPI(link_, bet); },
                                [this](const Popup::CancelBet& bet) { cancelBetAPI(link_, bet); },
                                [this](const Popup::ConfirmBet& bet) { confirmBetAPI(link_, bet); }},
               event);
}

// Joins the three bet messages to their handlers. A failure goes to the alert and leaves the lists
// alone, and a success without data is ignored, so `apply` can count on a payload.
void SideBets::onBetMessage(protocol::Type type, void (SideBets::*apply)(const ServerMessage&))
{
    link_.on(type, [this, apply](const ServerMessage& message) {
        if (message.failed()) {
            if (const auto text = refusalText(message))
                engine::runtime().alerts().show({.message = *text, .buttons = {MUI.OK_BUTTON_LABEL}});
        } else if (message.hasData()) {
            (this->*apply)(message);
            // Must follow the change, because the tally is counted from the lists.
            showTally();
        }
    });
}

void SideBets::add(const ServerMessage& message)
{
    bettingViewer_.addBetItem(nextGameBetList_.emplace_back(message.dataAs<Bet>()));
}

// An id that is not in the list erases nothing, and the popup is told in either case.
void SideBets::remove(const ServerMessage& message)
{
    const auto betId = message.dataAs<BetRequest>().betId;
    std::erase_if(nextGameBetList_, [&betId](const Bet& bet) { return bet.betId == betId; });
    bettingViewer_.removeBetItem(betId);
}

// The bet stays in the list for the next game and only gains its guest. Both sides then pay the
// same amount: on a bet of 50, host and guest each lose 50 from the money shown for them. An
// unknown id returns early, so nobody is charged for it.
void SideBets::confirm(const ServerMessage& message)
{
    const auto taken = message.dataAs<BetTaken>();
    const auto bet = std::ranges::find(nextGameBetList_, taken.betId, &Bet::betId);
    if (bet == nextGameBetList_.end())
        return;
    bet->betGuest = taken.betGuest;
    bet->betGuestAvatar = taken.betGuestAvatar;
    bettingViewer_.updateItemHandShake(taken);
    charge(match_.findViewer(bet->betHost), bet->amount);
    charge(match_.findViewer(taken.betGuest), bet->amount);
    // Only the host of the bet is notified, and only by a push, not by the answer to a request of
    // his own.
    if (message.isPush() && bet->betHost == global().user.username)
        global().messageBarView->show(base::utf8::isolated(taken.betGuest) + " " + MUI.NOTIFY_CONFIRM_BET);
}

void SideBets::dropOpenOffer(const std::string& viewer)
{
    const auto offer = std::ranges::find_if(nextGameBetList_, isOpenOfferOf(viewer));
    if (offer == nextGameBetList_.end())
        return;
    nextGameBetList_.erase(offer);
    bettingViewer_.removeItemBetWhenViewerLeave(viewer);
    showTally();
}

// The members are filled first, since the popup and the tally are then fed from them. Without a
// stake, the popup keeps the one it had.
void SideBets::replace(std::vector<Bet> next, std::vector<Bet> current, std::optional<protocol::Money> stake)
{
    nextGameBetList_ = std::move(next);
    currentBetList_ = std::move(current);
    showPlayers();
    bettingViewer_.setNext_And_Current_Bet_List(nextGameBetList_, currentBetList_);
    if (stake)
        bettingViewer_.setBetTable(*stake);
    showTally();
}

void SideBets::showPlayers() const
{
    bettingViewer_.setHost_Guest_Viewer_Objects(match_.gameData.host, match_.gameData.guest);
}

// The button counts both lists together, so 3 bets for the next game and 2 on the running one show
// as 5. The popup is updated even when there is no room view.
void SideBets::showTally() const
{
    // An empty seat lifts the bar, even while the server still lists the user's offer.
    const bool hasOpenOffer =
        match_.areBothSeated() && std::ranges::any_of(nextGameBetList_, isOpenOfferOf(global().user.username));
    bettingViewer_.setStatusBettingViewer(hasOpenOffer);
    if (auto* view = display_.view())
        view->getBottomGroup().setNumberBettingViewer(nextGameBetList_.size() + currentBetList_.size());
}

bool SideBets::goBack() const
{
    if (!bettingViewer_.isVisible())
        return false;
    bettingViewer_.goBack();
    return true;
}

// The popup belongs to the layer and not to the room view, so it is hidden even when there is no
// view whose button could be disabled.
void SideBets::closeUnlessBothSeated() const
{
    if (match_.areBothSeated())
        return;
    hide();
    if (auto* view = display_.view())
        view->getBottomGroup().setBettingDisabled(true);
}

// For a viewer with a seat still empty the button is left as it is, because disabling it is the
// work of `closeUnlessBothSeated`.
void SideBets::updateButton() const
{
    auto* view = display_.view();
    if (!view || global().cookies.isBettingViewer == false)
        return;
    if (!match_.isViewer())
        view->getBottomGroup().setBettingDisabled(nextGameBetList_.empty() && currentBetList_.empty());
    else if (match_.areBothSeated())
        view->getBottomGroup().setBettingDisabled(false);
}

}  // namespace scenes::chess
