/*
 * Shows the bets of one match for the kind chosen on the tabs, and sends the user's actions on
 * them. An answer from the server is sorted and stored in bets_, filtered by kind into rows_, and
 * then drawn by a table that grows in batches. rows_ holds pointers into bets_, so whatever
 * replaces bets_ has to rebuild rows_ before the table draws again. Creating or cancelling a bet
 * leads to a new request, while taking one changes just that bet in place.
 */
#include "views/football_betting/BettingListView.h"

#include "core/Global.h"
#include "engine/ListView.h"
#include "views/Controls.h"
#include "views/football_betting/BetItem.h"
#include "views/football_betting/CreateBet.h"
#include "views/football_betting/Requests.h"
#include "views/football_betting/Tab.h"

#include <algorithm>

namespace views::football {
namespace {

using namespace protocol;
using engine::ScrollEnd;

constexpr std::size_t batch = 25;
constexpr double pullToReload = 115;
constexpr auto reloadDelay = 500ms;
constexpr auto fadeTime = 200ms;
constexpr auto fadeStep = 30ms;
constexpr double backInset = 22;
constexpr double addSide = 52;
constexpr double addInset = 36;

constexpr double tableTop = tabBarHeight + headerHeight;

}  // namespace

BettingListView::BettingListView(Requests& requests, FootballGame game) : requests_(requests), game_(std::move(game))
{
    tabs_ = &add<Tabs>(MUI.FOOTBALL_BETTING_FINAL_RESULT, MUI.FOOTBALL_BETTING_OVER_UNDER);
    tabs_->tabChanged.listen(lifetime(), [this](int tab) { selectKind(tab == 1 ? finalResultBet : overUnderBet); });
    tabs_->closeTapped.listen(lifetime(), [this] { closeTapped.emit(); });
    tabs_->bar().add<Button>({.at = {backInset, tabBarHeight / 2},
                              .images = {getImagePath("btn_back.png"), getImagePath("btn_back_pressed.png")},
                              .onRelease = [this] { backTapped.emit(); }});
    renderHeader();
    requestData();
}

void BettingListView::requestData()
{
    requests_.wait(
        lifetime(), {GROUP.MINI_GAME, TYPE.GET_LIST_BETS_OF_GAME, FootballGameRequest{game_._id}},
        {.onSuccess = [this](const ServerMessage& answer) { onData(answer.dataAs<FootballBets>().whole()); }});
}

void BettingListView::onData(std::vector<FootballBet> bets)
{
    // Sorted before it is stored, so that the filter for either kind yields rows already in order.
    sortBets(bets, global().user.username);
    // This leaves the pointers in rows_ referring to the old bets. The render has to follow at
    // once, before the old table draws another row.
    bets_ = std::move(bets);
    renderBettingList();
}

/// Before the first answer too: the bets will come for the kind that the tabs show.
void BettingListView::selectKind(int kind)
{
    kind_ = kind;
    renderHeader();
    renderBettingList();
}

void BettingListView::renderHeader()
{
    header_.remove();
    auto& header = addGroup({0, tabBarHeight});
    addBettingHeader(header, game_, kind_);
    header_ = header;
}

std::vector<const FootballBet*> BettingListView::shown() const
{
    std::vector<const FootballBet*> shown;
    for (const auto& bet : *bets_) {
        // Both sides are compared with finalResultBet, so a bet of any other type counts as
        // over-under instead of vanishing from both tabs.
        if ((bet.bettingType == finalResultBet) == (kind_ == finalResultBet))
            shown.push_back(&bet);
    }
    return shown;
}

void BettingListView::renderBettingList()
{
    // An open popup was made for the kind shown until now, so it goes even when there are no bets
    // to draw yet.
    popup_.remove();
    if (!bets_)
        return;
    // The old table goes before rows_ changes, since its row callback looks bets up there by
    // index.
    table_.remove();
    rows_ = shown();
    hasScrolled_ = false;
    auto& table = add<engine::ListView>(
        {.at = {0, tableTop}, .size = {WIDTH, HEIGHT - tableTop}, .onRowRender = [this](const engine::Row& row) {
             drawBetRow(row.group, *rows_.at(row.index), game_, [this](const BetAction& action) { act(action); });
             // Rows fade in one after another until the first scroll: row 0 at once, row 10 after
             // 300 ms. Rows drawn after that appear immediately, as a delay that grows with the
             // index would leave them blank under the finger.
             if (!hasScrolled_) {
                 row.group.setAlpha(0);
                 engine::tween(row.group,
                               {.time = fadeTime, .delay = fadeStep * static_cast<int>(row.index), .alpha = 1});
             }
         }});
    // The content follows a finger past the top ever less, so the pull that reloads is the finger's own.
    table.touched.listen(table.lifetime(), [this, &table](const Touch& touch) {
        hasScrolled_ = hasScrolled_ || touch.moved();
        // The content position is taken once per touch, because it moves along with the finger
        // afterwards. From position 0 a travel of 120 gives a pull of 120 and passes 115; from -40
        // it gives 80 and does not.
        if (!touchedAt_)
            touchedAt_ = table.contentPosition();
        pulled_ = touch.travel().y + *touchedAt_;
        if (touch.finished())
            touchedAt_.reset();
    });
    // The far end brings in the next batch. At the other end the pull is set to zero as it is
    // read, so one pull asks for one reload, even if the limit is reported again.
    table.limitReached.listen(table.lifetime(), [this](ScrollEnd end) {
        if (end == ScrollEnd::End)
            addRows(batch);
        else if (std::exchange(pulled_, 0) > pullToReload)
            reload_.once(reloadDelay, [this] { requestData(); });
    });
    // Set before addRows(), which works through table_.
    table_ = table;
    addRows(batch);
    renderAddButton();
}

void BettingListView::addRows(std::size_t count)
{
    // Capped at the bets there are: with 60 of them the table holds 25 rows, then 50, then 60, and
    // further calls add none.
    const auto until = std::min(rows_.size(), table_->rowCount() + count);
    while (table_->rowCount() < until)
        table_->insertRow({.height = betRowHeight,
                           .color = {palette::panel, palette::panel},
                           .lineColor = palette::white.withAlpha(0.08)});
}

void BettingListView::renderAddButton()
{
    addButton_.remove();
    popup_.remove();
    // Once there is a score no new bet can be opened, so neither the button nor a popup stays.
    if (game_.hasAnyScore())
        return;
    addButton_ = add<Button>({.at = {WIDTH - addInset, HEIGHT - addInset},
                              .size = {addSide, addSide},
                              .images = withoutHighlight("add_football_ betting"),
                              .onRelease = [this] { openCreateBet(); }});
}

void BettingListView::openCreateBet()
{
    popup_.remove();
    auto& popup = add<CreateBet>(game_, kind_);
    popup.created.listen(lifetime(), [this](const NewFootballBet& bet) { create(bet); });
    popup_ = popup;
}

/// Whatever the answer, the bets are asked for again.
void BettingListView::create(const NewFootballBet& bet)
{
    requests_.wait(lifetime(), {GROUP.MINI_GAME, TYPE.ADD_FOOTBALL_BET, bet}, {.onEnded = [this] { requestData(); }});
}

void BettingListView::act(const BetAction& action)
{
    const auto type = action.isOwn ? TYPE.CANCEL_FOOTBALL_BET : TYPE.ACCEPT_FOOTBALL_BET;
    requests_.wait(lifetime(), {GROUP.MINI_GAME, type, FootballBetRequest{action.betId}},
                   {.onSuccess = [this, isOwn = action.isOwn](const ServerMessage& answer) {
                       if (isOwn)
                           return requestData();
                       // The answer to an accepted bet carries its new state. Without a whole bet
                       // in it the list stays as it is.
                       if (const auto bet = answer.dataAs<TakenFootballBet>().currentBet; bet && bet->isWhole())
                           taken(*bet);
                   }});
}

/// In its place, until the next reload.
void BettingListView::taken(const FootballBet& bet)
{
    if (!bets_)
        return;
    // The list may have been reloaded while the request was under way, so the bet is looked up by
    // id and may be gone. A bet of another kind is passed over, since rows_ was filtered by the
    // old one. Assigning to the element keeps the pointers in rows_ valid, so redrawing the table
    // is enough.
    const auto same = std::ranges::find(*bets_, bet._id, &FootballBet::_id);
    if (same == bets_->end() || (same->bettingType == finalResultBet) != (bet.bettingType == finalResultBet))
        return;
    *same = bet;
    if (table_)
        table_->reloadData();
}

}  // namespace views::football
