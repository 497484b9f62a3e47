/*
 * Polls the server on three timers and turns the answers, which the owner must pass to `hear`,
 * into signals. Counts and tournaments are asked for again and again; the user's game data and
 * then the item list only until both have come. A purchase takes one more round trip: its answer
 * asks for the game data anew, and `keyPurchased` waits for the answer to that.
 */
#include "scenes/home/HomeFeed.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "protocol/Items.h"

#include <utility>

namespace scenes {
namespace {

using namespace Constants;

constexpr auto firstCountsPeriod = 1s;
constexpr auto countsPeriod = 5s;
constexpr auto summaryPeriod = 10s;
constexpr auto firstItemsDelay = 10ms;
constexpr auto itemsPeriod = 500ms;

void getGameStats()
{
    global().network->tcpSend({GROUP.COMMON, TYPE.GET_GAME_CATEGORY_STATS_ONLY});
}

void getSummaryTournaments()
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.GET_SUMMARY_TOURNAMENTS_LIST});
}

void getUserGameData()
{
    global().network->tcpSend({GROUP.USER, TYPE.GET_USER_GAME_DATA});
}

void getListItems()
{
    global().network->tcpSend({GROUP.STORE, TYPE.GET_LIST_OF_ITEM});
}

}  // namespace

void HomeFeed::start()
{
    statsPollPeriod_ = firstCountsPeriod;
    pollCounts();
    getSummaryTournaments();
    timerGetSummaryTournaments_.every(summaryPeriod, getSummaryTournaments);
    timerGetPurchaseListItem_.once(firstItemsDelay, [this] { pollItems(); });
}

void HomeFeed::pollCounts()
{
    // The timer fires once and is set again, so that each round reads the period afresh: requests
    // go out a second apart until the first counts arrive, then five seconds apart.
    timerUpdateUserOnline_.once(statsPollPeriod_, [this] {
        getGameStats();
        pollCounts();
    });
}

void HomeFeed::pollItems()
{
    if (isLoaded())
        return;
    // One request at a time: the item list is not asked for until the game data is there. While an
    // answer is missing, the same request goes out again every 500 ms.
    if (isGameDataLoaded_)
        getListItems();
    else
        getUserGameData();
    timerGetPurchaseListItem_.once(itemsPeriod, [this] { pollItems(); });
}

void HomeFeed::purchaseItem(const protocol::Id& id)
{
    global().network->tcpSend({GROUP.STORE, TYPE.PURCHASE_A_ITEM, protocol::ItemPurchase{id}});
}

void HomeFeed::hear(const protocol::ServerMessage& message)
{
    if (message.succeeded())
        takeAnswer(message);
    else if (message.is(GROUP.STORE, TYPE.PURCHASE_A_ITEM) &&
             message.errorType() == ERROR.NOT_ENOUGH_RUBY_TO_PURCHASE_ITEM)
        global().messageBarView->show(MUI.ENOUGH_RUBY_BUY_UNIVERSAL_KEY);
}

void HomeFeed::takeAnswer(const protocol::ServerMessage& answer)
{
    if (answer.is(GROUP.COMMON, TYPE.GET_GAME_CATEGORY_STATS_ONLY)) {
        statsPollPeriod_ = countsPeriod;
        const auto online = answer.dataAs<protocol::RoomCounts>();
        // Without `beginnerUsers` the other counts are dropped too, and listeners get a default
        // set.
        counts.emit(online.beginnerUsers ? online : protocol::RoomCounts());
    } else if (answer.is(GROUP.CHINESE_CHESS, TYPE.GET_SUMMARY_TOURNAMENTS_LIST) && answer.hasData()) {
        tournaments.emit(answer.dataAs<protocol::TournamentCounts>());
    } else if (answer.is(GROUP.USER, TYPE.GET_USER_GAME_DATA)) {
        const auto items = answer.dataAs<protocol::UserGameData>().purchasedItems;
        // The first item alone gives the number of keys; a user who has bought nothing has none.
        keyCount_ = items.empty() ? 0 : items.front().quantity;
        isGameDataLoaded_ = true;
        loaded.emit();
        // The count is already new when the listeners hear of the purchase. Clearing the flag
        // keeps later game data from announcing it again.
        if (std::exchange(isKeyPurchasePending_, false))
            keyPurchased.emit();
    } else if (answer.is(GROUP.STORE, TYPE.GET_LIST_OF_ITEM)) {
        isItemListLoaded_ = true;
        loaded.emit();
    } else if (answer.is(GROUP.STORE, TYPE.PURCHASE_A_ITEM)) {
        isKeyPurchasePending_ = true;
        getUserGameData();
    }
}

}  // namespace scenes
