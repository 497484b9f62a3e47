/*
 * Lets viewers bet Ruby against each other on who wins a game. An offer waits in the table's list
 * for the next game and costs nothing until another viewer takes it; then both stakes go from the
 * accounts into escrow. Closing the betting moves the taken bets to the current list, from which
 * they are later paid out or given back. Escrow is counted per viewer and not per bet, so each
 * hold needs exactly one release of the same amount.
 */
#include "local_server/chess/SideBets.h"

#include "local_server/Ledger.h"
#include "local_server/Terms.h"
#include "local_server/chess/Tables.h"

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

namespace {

/// Of what a bet wins, the part that goes to the player it backed.
constexpr Money awardPercent = 1;

/// The Ruby that viewers have staked. Tables end with the server, so the next run gives it back.
struct Escrow {
    static constexpr std::string_view savedAs = "chessEscrow";

    // By username, the sum of all his stakes: taken bets of 100 and 50 stand as 150.
    std::map<std::string, Money> held;

    void fields(auto& field) { field("held", held); }
};

void hold(Server& server, Account& viewer, Money amount)
{
    server.state<Escrow>().held[viewer.username] += amount;
    adjustMoney(server, viewer, -amount, GAME_DATA.VIEWER_BET);
}

/// Ends the hold on a stake, and pays its owner `payout`.
void release(Server& server, const std::string& viewer, Money stake, Money payout, int transactionType)
{
    // The stake comes off even if the account is not found or nothing is paid, which is how a lost
    // bet ends.
    server.state<Escrow>().held[viewer] -= stake;
    if (auto* account = server.accounts().find(viewer); account && payout > 0)
        adjustMoney(server, *account, payout, transactionType);
}

auto isOpenOfferOf(const Account& viewer)
{
    // The predicate refers to the account, so it must not outlive it.
    return [&viewer](const ViewerBet& bet) { return bet.betHost == viewer.username && !bet.isTaken(); };
}

ViewerBet* findBet(const Request& request, Table& table)
{
    // Searches only the bets for the next game, so one that closeBetting has moved can be neither
    // taken nor withdrawn.
    const auto found = std::ranges::find(table.nextGameBets, request.dataAs<BetRequest>().betId, &ViewerBet::betId);
    return found == table.nextGameBets.end() ? nullptr : &*found;
}

void offerBet(const Request& request, Table& table)
{
    const auto& viewer = request.user();
    const auto offer = request.dataAs<BetOffer>();
    const auto* backed = request.server.accounts().find(offer.betForUser);
    if (offer.amount <= 0 || !table.guest.user || !backed || !table.seatOf(*backed))
        return request.fail(ERROR.INVALID_BET);
    if (std::ranges::any_of(table.nextGameBets, isOpenOfferOf(viewer)))
        return request.fail(ERROR.ALREADY_BET);
    // Only a check. The Ruby stays with the viewer, who may spend it before anyone accepts, so
    // takeBet looks at his money again.
    if (viewer.money < offer.amount)
        return request.fail(ERROR.NOT_ENOUGH_RUBY_TO_BET);

    table.nextGameBets.push_back(
        {Id(++table.betsOffered), offer.amount, viewer.username, viewer.avatar, offer.betForUser});
    table.announce(request, table.nextGameBets.back());
}

void withdrawBet(const Request& request, Table& table)
{
    const auto* bet = findBet(request, table);
    if (!bet)
        return request.fail(ERROR.BET_NOT_FOUND);
    if (!isOpenOfferOf(request.user())(*bet))
        return request.fail(ERROR.CANNOT_BE_REMOVED);
    // A viewer has one open offer at the most, so this erases the very bet that was found. After
    // it `bet` must not be used, and the announcement repeats the request instead.
    dropOpenOffer(table, request.user());
    table.announce(request, request.dataAs<BetRequest>());
}

void takeBet(const Request& request, Table& table)
{
    auto& taker = request.user();
    auto* bet = findBet(request, table);
    if (!bet)
        return request.fail(ERROR.BET_NOT_FOUND);
    auto& offerer = *request.server.accounts().find(bet->betHost);
    if (&offerer == &taker)
        return request.fail(ERROR.CANT_BET_YOURSELF);
    if (bet->isTaken() || offerer.money < bet->amount)
        return request.fail(ERROR.AN_INVALID_ACTION);
    if (taker.money < bet->amount)
        return request.fail(ERROR.NOT_ENOUGH_RUBY_TO_BET);

    bet->betGuest = taker.username;
    bet->betGuestAvatar = taker.avatar;
    table.announce(request, BetTaken{bet->betId, taker.username, taker.avatar});
    hold(request.server, offerer, bet->amount);
    hold(request.server, taker, bet->amount);
}

}  // namespace

void closeBetting(Table& table)
{
    // The copy must come before the erasure. If only bet 2 of 1, 2 and 3 is taken, it moves to the
    // current list, and 1 and 3 stay open.
    std::ranges::copy_if(table.nextGameBets, std::back_inserter(table.currentBets), &ViewerBet::isTaken);
    std::erase_if(table.nextGameBets, std::mem_fn(&ViewerBet::isTaken));
}

Money settleBets(Table& table, Account& winner)
{
    Money award = 0;
    // The list is emptied first, so no bet can be settled twice. Each bet in it has a betGuest to
    // dereference, because closeBetting lets only taken ones through.
    for (const auto& bet : std::exchange(table.currentBets, {})) {
        const bool offerWon = bet.betForUser == winner.username;
        const Money winnings = terms::winningsOf(bet.amount);
        // If a stake of 1000 wins 900, the share is 9: the backer gets 1000 + 900 - 9 = 1891 and
        // the player 9.
        const Money share = winnings * awardPercent / 100;
        release(table.server, offerWon ? bet.betHost : *bet.betGuest, bet.amount, bet.amount + winnings - share,
                GAME_DATA.WINNING_A_BET);
        release(table.server, offerWon ? *bet.betGuest : bet.betHost, bet.amount, 0, GAME_DATA.VIEWER_BET);
        award += share;
    }
    if (award > 0)
        adjustMoney(table.server, winner, award, GAME_DATA.SHARE_GAME_BONUS);
    return award;
}

void refundBets(Table& table, std::vector<ViewerBet>& bets)
{
    for (const auto& bet : std::exchange(bets, {})) {
        // Nothing was held for an open offer, so it simply goes with the list.
        if (!bet.isTaken())
            continue;
        for (const auto& viewer : {bet.betHost, *bet.betGuest})
            release(table.server, viewer, bet.amount, bet.amount, GAME_DATA.DRAW_BET);
    }
}

void dropOpenOffer(Table& table, const Account& viewer)
{
    std::erase_if(table.nextGameBets, isOpenOfferOf(viewer));
}

void addSideBets(Server& server)
{
    // Release takes the stake by value and lowers the entry without erasing it, so the loop stays
    // valid. An entry that is down to zero pays nothing at the next start.
    for (const auto& [viewer, stake] : server.state<Escrow>().held)
        release(server, viewer, stake, stake, GAME_DATA.DRAW_BET);

    server.handle(GROUP.CHINESE_CHESS, {
                                           tableRoute(TYPE.ADD_A_BET, {Role::Viewer}, offerBet),
                                           tableRoute(TYPE.REMOVE_A_BET, {Role::Viewer}, withdrawBet),
                                           tableRoute(TYPE.CONFIRM_A_BET, {Role::Viewer}, takeBet),
                                       });
}

}  // namespace local_server::chess
