/*
 * Changes Ruby balances and keeps two saved lists for each user: past transactions, and messages
 * that wait for the user to come back. `adjustMoney` changes the account first, then records the
 * transaction and last tells the owner, so the message carries the new balance and grade.
 * `tellOwner` sends at once to a user who is connected and otherwise queues; `deliverWaiting`
 * empties that queue when the connection's sign-in is signalled. `addTransactions` restores both
 * lists and hooks up the signal and the history request, so it has to run before clients are
 * served.
 */
#include "local_server/Ledger.h"

#include "local_server/Features.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"

#include <algorithm>
#include <array>

namespace local_server {

using namespace protocol;

namespace {

constexpr int pageLength = 20;
// Caps the history and the waiting messages alike. At 20 to a page, 200 transactions fill 10
// pages.
constexpr std::size_t keptPerUser = 200;

struct Transactions {
    static constexpr std::string_view savedAs = "transactions";

    std::map<std::string, std::vector<Transaction>, std::less<>> byUser;  ///< Newest first.

    void fields(auto& field) { field("byUser", byUser); }
};

/// What users were to be told about their own Ruby and payments while they were offline, in order. It is kept, since
/// a card whose verdict fell due while the server was away is judged at the start, before its buyer can be back.
struct Undelivered {
    static constexpr std::string_view savedAs = "undelivered";

    std::map<std::string, std::vector<ServerMessage>, std::less<>> byUser;

    void fields(auto& field) { field("byUser", byUser); }
};

/// Spending goes without its sign, since the history screen lists only amounts above 0.
void record(Server& server, const Account& account, Money amount, Transaction transaction)
{
    // Read from the signed amount, since the sign may be gone after the next step. A bet that
    // moved 0 is not marked as won.
    if (transaction.transactionType == GAME_DATA.BET)
        transaction.winner = amount > 0;
    // For a type that counts as spending, an amount of -500 is stored as 500.
    transaction.virtualMoney = transaction.isSpending() ? -amount : amount;
    transaction.createdDate = isoText(server.now());

    auto& kept = server.state<Transactions>().byUser[account.username];
    kept.insert(kept.begin(), std::move(transaction));
    // One entry comes in at a time, so dropping one from the back, the oldest, is enough to hold
    // the limit.
    if (kept.size() > keptPerUser)
        kept.pop_back();
}

bool isPayment(int type)
{
    const std::array payments{GAME_DATA.CARD, GAME_DATA.SMS, GAME_DATA.BANK, GAME_DATA.IAP};
    return std::ranges::count(payments, type) > 0;
}

/// A balance that any later one replaces: the client announces only what was paid in.
bool isBalanceOnly(const ServerMessage& message)
{
    // An update that names no adjustment, as `announceStanding` sends, is looked up as type 0. One
    // for a bet names BET, which is no payment, so it too may be replaced.
    return message.is(GROUP.USER, TYPE.PROFILE_UPDATED) &&
           !isPayment(message.dataAs<ProfileUpdate>().moneyAdjustmentType.value_or(0));
}

void deliverWaiting(Server& server, const std::string& username)
{
    // The whole list leaves the map before anything is sent, so a message is not delivered again
    // at the next sign-in. Where nothing waits, the node is empty and the loop does nothing.
    auto waiting = server.state<Undelivered>().byUser.extract(username);
    for (const auto& message : waiting ? waiting.mapped() : std::vector<ServerMessage>())
        server.connections().send(username, message);
}

void tellProfile(Server& server, const Account& account, const ProfileUpdate& update)
{
    tellOwner(server, account.username,
              {GROUP.USER, TYPE.PROFILE_UPDATED, CODE.BROADCASTING_REQUEST, {}, {}, base::toJson(update)});
}

bool isOfKind(const Transaction& transaction, int kind)
{
    const std::array games{GAME_DATA.BET, GAME_DATA.VIEWER_BET, GAME_DATA.WINNING_A_BET, GAME_DATA.DRAW_BET,
                           GAME_DATA.SHARE_GAME_BONUS};
    const int type = transaction.transactionType.value_or(0);
    if (kind == GAME_DATA.TRANSACTION_PAYMENT)
        return isPayment(type);
    if (kind == GAME_DATA.TRANSACTION_GAME)
        return std::ranges::count(games, type) > 0;
    // A kind that is neither payment nor game filters nothing out.
    return true;
}

/// Always the sender's own, whatever name the request gives.
void listTransactions(const Request& request)
{
    const auto asked = request.dataAs<TransactionRequest>();
    std::vector<Transaction> page;
    int place = 0;
    for (const auto& transaction : request.server.state<Transactions>().byUser[request.user().username]) {
        // `place` advances only for transactions of the asked kind, so pages are counted after
        // filtering and start at 0. The 21st match has place 20, and 20 / 20 puts it on page 1. A
        // page past the end comes back empty.
        if (isOfKind(transaction, asked.type) && place++ / pageLength == asked.page)
            page.push_back(transaction);
    }
    request.succeed(page);
}

}  // namespace

int earnedType(Server& server, double points)
{
    const auto milestones = server.state<Offer>().environment.vipAccount.value_or(VipAccount{}).milestones;
    // The higher milestone is tested first, since points that reach it usually reach the lower one
    // too. With milestones of 30 and 100, 45 points give VIP1 and 100 give VIP2.
    if (points >= milestones.vip2)
        return GAME_DATA.VIP2;
    // Where the first milestone is 0, an account without any points would otherwise pass this
    // test.
    if (points >= std::max(milestones.vip1, 1.0))
        return GAME_DATA.VIP1;
    return GAME_DATA.REGULAR;
}

void adjustMoney(Server& server, Account& account, Money amount, int transactionType, Transaction details)
{
    account.money += amount;
    // Points come from money paid in: a bet won earns none, and neither does a payment type with a
    // negative amount.
    if (isPayment(transactionType) && amount > 0) {
        const auto ratio = server.state<Offer>().environment.vipAccount.value_or(VipAccount{}).pointRatio;
        // At a ratio of 0.0001, a payment of 100,000 Ruby earns 10 points. A ratio of 0 or less in
        // the offer gives way to the default one. The points must be added before the grade is
        // worked out from them.
        account.points += static_cast<double>(amount) * (ratio > 0 ? ratio : VipAccount{}.pointRatio);
        account.type = std::max(account.type, earnedType(server, account.points));  // A grade given by hand stays.
    }
    details.transactionType = transactionType;
    record(server, account, amount, std::move(details));
    tellProfile(server, account, {account.money, account.type, account.points, transactionType, amount});
}

void announceStanding(Server& server, const Account& account)
{
    tellProfile(server, account, {account.money, account.type, account.points});
}

void tellOwner(Server& server, const std::string& username, const ServerMessage& message)
{
    if (server.connections().of(username))
        return server.connections().send(username, message);
    auto& waiting = server.state<Undelivered>().byUser[username];
    // The new update carries the current balance, so older plain balances go, while credits stay
    // because the client announces each. After a bet, a card credit and another bet, the credit
    // and the last bet's update are waiting.
    if (message.is(GROUP.USER, TYPE.PROFILE_UPDATED))
        std::erase_if(waiting, isBalanceOnly);
    waiting.push_back(message);
    // Past the limit the oldest message is given up, not the new one.
    if (waiting.size() > keptPerUser)
        waiting.erase(waiting.begin());
}

void forgetUntoldBalances(Server& server, const Account& account)
{
    auto& all = server.state<Undelivered>().byUser;
    // Looked up with `find`, since indexing would add an empty list for a user who has none.
    const auto found = all.find(account.username);
    if (found == all.end())
        return;
    // Wider than the clearing in `tellOwner`: credits go here as well as plain balances.
    std::erase_if(found->second, [](const ServerMessage& each) { return each.is(GROUP.USER, TYPE.PROFILE_UPDATED); });
    if (found->second.empty())
        all.erase(found);
}

void addTransactions(Server& server)
{
    server.restore<Transactions>();
    server.restore<Undelivered>();
    // After the answer to the token, which comes first.
    server.connections().signedIn.listen(server.lifetime(), std::bind_front(deliverWaiting, std::ref(server)));
    server.handle(GROUP.USER, {{TYPE.GET_TRANSACTION, listTransactions}});
}

}  // namespace local_server
