/*
 * Lists the tournaments as cards under one tab and shows a guide under the other. The answer to
 * `getTournaments` is ordered and kept in `tournaments_`, from which `fillList` makes one row per
 * entry and `drawRow` paints it. Rows, cards and tournaments share one index, so `fillList` has to
 * follow every change of the tournaments while the list is shown. Touches come back by that index,
 * and a tap stores the chosen tournament in the cookies before the detail screen opens.
 */
#include "scenes/TournamentLobbyScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "views/Controls.h"
#include "views/tournament/TournamentCard.h"
#include "views/tournament/TournamentGuide.h"
#include "views/widget/Lists.h"

#include <algorithm>

namespace scenes {
namespace {

using protocol::TournamentSummary;
using views::tournament::CARD_ROW_HEIGHT;
using views::tournament::LobbyTabs;

constexpr auto leavingTime = 2000ms;
constexpr auto fadeTime = 300ms;
constexpr auto fadeStep = 50ms;
constexpr double contentGap = 5;
constexpr double userBarGap = 10;  ///< Between the content and the user bar below it.
constexpr double pressedAlpha = 0.5;

Rect contentArea()
{
    const double top = LobbyTabs::HEIGHT + contentGap;
    // The height leaves out `top`, so the lower edge lies at `HEIGHT - ACTION_BAR_HEIGHT -
    // userBarGap` whatever the height of the tabs.
    return {{0, top}, {WIDTH, HEIGHT - ACTION_BAR_HEIGHT - userBarGap - top}};
}

void sortTournamentsByBeginningDate(std::vector<TournamentSummary>& list)
{
    // Entries without a beginning count as equal to each other and greater than the dated ones,
    // which keeps the ordering consistent for the sort. Beginnings of 30, none and 10 come out as
    // 10, 30, none; ties keep the order in which they came.
    std::ranges::stable_sort(list, [](const TournamentSummary& one, const TournamentSummary& other) {
        if (!one.beginningTime || !other.beginningTime)
            return one.beginningTime.has_value() && !other.beginningTime.has_value();
        return *one.beginningTime < *other.beginningTime;
    });
}

}  // namespace

std::vector<TournamentSummary> orderTournaments(protocol::TournamentList list)
{
    // A group that is absent from the answer counts as empty.
    auto ordered = std::move(list.inProgress).value_or(std::vector<TournamentSummary>{});
    sortTournamentsByBeginningDate(ordered);
    auto waiting = std::move(list.waiting).value_or(std::vector<TournamentSummary>{});
    sortTournamentsByBeginningDate(waiting);
    std::ranges::move(waiting, std::back_inserter(ordered));
    std::ranges::move(list.finished.value_or(std::vector<TournamentSummary>{}), std::back_inserter(ordered));
    return ordered;
}

void TournamentLobbyScene::createScene()
{
    ThreeViewScene::createScene();
    setSceneID(Constants::SCR_TOURNAMENT_LOBBY);
    content_ = &mainGroup().addGroup();
    tabs_ = &mainGroup().add<LobbyTabs>(LobbyTabs::TOURNAMENTS);
    // Set before any row is drawn. The first scroll clears it for good, so rows that come into
    // view by scrolling appear at once instead of fading in.
    isFadingIn_ = true;
    tabs_->changeTab.listen(lifetime(), [this](Tab tab) {
        tabs_->renderTab(tab);
        renderTabContent(tab);
    });
    // No tournaments have arrived yet, so the list starts empty; `serverCallback` fills it later.
    renderTabContent(LobbyTabs::TOURNAMENTS);
    renderSwipeIcon();
    createActionBar(mainGroup(), [this] { goBack(); });
}

void TournamentLobbyScene::enterScene()
{
    listenToServer();
    listenToNotices();
    getTournaments();
}

void TournamentLobbyScene::getTournaments()
{
    showLoadingIndicator();
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENTS});
}

void TournamentLobbyScene::serverCallback(const ServerMessage& message)
{
    ThreeViewScene::serverCallback(message);
    if (!message.is(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENTS))
        return;
    hideLoadingIndicator();
    addRightGroup();
    tournaments_ = orderTournaments(message.dataAs<protocol::TournamentList>());
    // Under the guide tab there is no list. The tournaments are kept all the same, and
    // `renderTabContent` draws them when the user returns to their tab.
    if (list_)
        fillList();
}

void TournamentLobbyScene::renderTabContent(Tab tab)
{
    content_->clear();
    // The list belonged to the content just cleared, so the pointer must not outlive it.
    // `serverCallback` also takes null as the sign that the guide is showing.
    list_ = nullptr;
    cards_.clear();
    if (tab == LobbyTabs::TOURNAMENTS) {
        renderTournamentContent(contentArea());
        fillList();
    } else {
        content_->add<views::tournament::TournamentGuide>(contentArea());
    }
}

void TournamentLobbyScene::renderTournamentContent(const Rect& area)
{
    list_ = &content_->add<engine::ListView>(
        {.at = area.corner(), .size = area.size(), .onRowRender = [this](const engine::Row& row) { drawRow(row); }});
    list_->scrolled.listen(lifetime(), [this](double) { isFadingIn_ = false; });
    list_->rowTouched.listen(lifetime(), [this](const engine::RowTouch& touch) { touchRow(touch); });
}

void TournamentLobbyScene::fillList()
{
    list_->deleteAllRows();
    // The cards get their full number before the first row is inserted, because `drawRow` writes
    // to `cards_` by index and checks that index only against `tournaments_`.
    cards_.assign(tournaments_.size(), {});
    for (std::size_t index = 0; index < tournaments_.size(); ++index)
        list_->insertRow({.height = CARD_ROW_HEIGHT, .color = {COLOR::BLACK, COLOR::BLACK}, .lineColor = COLOR::BLACK});
}

void TournamentLobbyScene::drawRow(const engine::Row& row)
{
    if (row.index >= tournaments_.size())
        return;
    cards_[row.index] = views::tournament::drawTournamentCard(row.group, row.size.width, tournaments_[row.index]);
    if (isFadingIn_) {
        row.group.setAlpha(0);
        // The rows appear one after another: row 0 starts after 50 ms, row 3 after 200 ms and is
        // fully visible at 500 ms.
        engine::tween(row.group, {.time = fadeTime, .delay = fadeStep * static_cast<int>(row.index + 1), .alpha = 1});
    }
}

void TournamentLobbyScene::touchRow(const engine::RowTouch& touch)
{
    // An index beyond the cards gives an empty handle, and `setCardAlpha` then does nothing.
    const auto card = touch.index < cards_.size() ? cards_[touch.index] : Handle<Rectangle>{};
    const auto setCardAlpha = [&card](double alpha) {
        if (card)
            card->setAlpha(alpha);
    };
    // With a pane open, a swipe either way only returns to the centre. From the centre, a swipe to
    // the right uncovers the left pane and a swipe to the left the right one.
    const auto swipe = [this](bool opensLeft) {
        if (isShowingLeft() || isShowingRight())
            return showMainView();
        opensLeft ? showLeftView() : showRightView();
    };
    using engine::RowPhase;
    switch (touch.phase) {
    case RowPhase::Press: setCardAlpha(pressedAlpha); break;
    case RowPhase::SwipeLeft:
        setCardAlpha(1);
        swipe(false);
        break;
    case RowPhase::SwipeRight:
        setCardAlpha(1);
        swipe(true);
        break;
    case RowPhase::Release: setCardAlpha(1); break;
    case RowPhase::Tap:
        // Every touch of a row begins as a press, so only the tap opens, and only from the centre.
        if (!isCentered())
            showMainView();
        else
            open(touch.index);
        break;
    case RowPhase::Cancel: setCardAlpha(1); break;
    }
}

void TournamentLobbyScene::open(std::size_t index)
{
    if (index >= tournaments_.size())
        return;
    // `TournamentDetailScene` reads this cookie when it is created, so it has to be set before the
    // screen changes.
    global().cookies.selectedTournament = base::fromJson<protocol::TournamentRef>(base::toJson(tournaments_[index]));
    goToTournament();
}

void TournamentLobbyScene::goBack()
{
    if (!isCentered())
        return showMainView();
    if (leaving_.isActive())
        return;
    // The timer does no work when it ends; it only serves as a lock. A second press 1.5 s after
    // the first is ignored, one after 2.5 s is obeyed again.
    leaving_.once(leavingTime, [] {});
    gotoCategory();
}

}  // namespace scenes
