/*
 * Sells room keys for Ruby and credits Ruby for store receipts and console card payments. Balances
 * change through adjustMoney with a reason code, while the key count is a plain number on the
 * account that joinRoom later spends. Receipts keeps the digests of paid receipts, and addStore
 * restores it so that a receipt stays spent after a restart.
 */
#include "local_server/Digests.h"
#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/Items.h"
#include "protocol/Purchases.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

constexpr int mostKeys = 999;
constexpr int badReceiptCode = 1;

/// The store receipts that have been paid out.
struct Receipts {
    static constexpr std::string_view savedAs = "receipts";

    std::vector<std::string> digests;

    void fields(auto& field) { field("digests", digests); }
};

// The one place for the key's id and price, so that the list offered, the user's own items and the
// sale agree.
StoreItem roomKey()
{
    return {Id(1), "Universal key", terms::keyPrice};
}

void listOwnItems(const Request& request)
{
    request.succeed(UserGameData{{{roomKey().id, request.user().keys}}});
}

void sellItem(const Request& request)
{
    auto& user = request.user();
    const auto key = roomKey();
    if (request.dataAs<ItemPurchase>().id != key.id)
        return request.fail(ERROR.VALIDATION_FAILED);
    // A balance equal to the price is enough and ends at 0.
    if (user.money < key.price)
        return request.fail(ERROR.NOT_ENOUGH_RUBY_TO_PURCHASE_ITEM);
    ++user.keys;
    request.succeed();
    adjustMoney(request.server, user, -key.price, GAME_DATA.PURCHASE_ITEM);
}

/// There is no store to ask, so every receipt is good, once.
void redeemReceipt(const Request& request)
{
    const auto purchase = request.dataAs<InAppPurchase>();
    const auto pack = terms::storePack(purchase.productIdentifier);
    // An unknown product and an empty receipt share one answer, and neither is recorded, so the
    // receipt can still be redeemed for a known product.
    if (!pack || purchase.receipt.empty())
        return request.fail(Failure{ERROR.PAYMENT_FAILURE, badReceiptCode});

    auto& paid = request.server.state<Receipts>().digests;
    const auto digest = sha256(purchase.receipt);
    if (std::ranges::count(paid, digest) > 0)
        return request.fail(ERROR.DUPLICATED_IAP_MESSAGE);
    // Noted before the payout, so that the same receipt sent again meets DUPLICATED_IAP_MESSAGE,
    // even with another product.
    paid.push_back(digest);
    request.succeed();
    adjustMoney(request.server, request.user(), pack->ruby, GAME_DATA.IAP,
                {.amount = static_cast<double>(pack->dollars)});
}

void creditCard(CommandLine& line)
{
    auto& account = line.account();
    const Money ruby = line.number(1, mostMoney);
    // The card's amount is recorded as the same number as the Ruby credited.
    adjustMoney(line.server, account, ruby, GAME_DATA.CARD, {.amount = ruby, .currency = "đ", .cardVendor = "Sandbox"});
}

void setKeys(CommandLine& line)
{
    auto& account = line.account();
    account.keys = static_cast<int>(line.number(0, mostKeys));
}

}  // namespace

void addStore(Server& server)
{
    server.restore<Receipts>();
    server.handle(GROUP.USER, {{TYPE.GET_USER_GAME_DATA, listOwnItems}, {TYPE.IN_APP_PURCHASE, redeemReceipt}});
    server.handle(GROUP.STORE,
                  {
                      {TYPE.GET_LIST_OF_ITEM, [](const Request& request) { request.succeed(ItemList{{roomKey()}}); }},
                      {TYPE.PURCHASE_A_ITEM, sellItem},
                  });
    server.console().add({
        {"card USER AMOUNT", "credit Ruby as from a phone card", creditCard},
        {"keys USER COUNT", "set the number of room keys", setKeys},
    });
}

}  // namespace local_server
