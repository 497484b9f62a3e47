/*
 * Keeps a list of players to invite over the left panel, and rebuilds its rows whenever new
 * players come. An open list is one whose `tableView_` holds a view, and `showInviteList`,
 * `updateInviteList` and `reloadData` all decide by that. Updates pass through `tapGuard_`, which
 * blocks taps for a moment and holds back later lists in `waiting_`. A tap on a row marks its
 * index in `invited_`, redraws the rows and emits an `Invite` with the name.
 */
#include "views/chinese_chess/InviteList.h"

#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/chinese_chess/PlayerRow.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"

namespace views::chess {
namespace {

constexpr double buttonTop = layout::barHeight + 4;
constexpr double listTop = buttonTop + ROW_HEIGHT + 4;
constexpr auto showDelay = 100ms;
constexpr auto guardTime = 300ms;
constexpr Color invitedColor = layout::grey.withAlpha(0.392);

}  // namespace

InviteList::InviteList(const Table& table, SidePanels& panels, const RoomSignal& events)
    : table_(table), panels_(panels), events_(events)
{
    // The cover hands its touches to the swipe, or they would reach the viewers beneath it.
    panels.swipeThrough(
        addRect({layout::panelWidth(), HEIGHT}, {0, layout::barHeight}, layout::darkGrey, anchor::TopLeft));
    add<Button>({.at = {layout::panelWidth() / 2, buttonTop + ROW_HEIGHT / 2},
                 .size = {layout::panelContentWidth(), ROW_HEIGHT},
                 .images = withHighlight("btn_orange"),
                 .text = MUI.INVITE_ALL_USERS_BUTTON_LABEL,
                 .textColor = lightLabel,
                 .onRelease = [this] {
                     panels_.showMainView();
                     events_.emit(RoomAction::InviteAll);
                 }});
    setVisible(false);
}

void InviteList::showInviteList(std::vector<Player> players)
{
    if (!tableView_)
        reload(std::move(players));
}

void InviteList::updateInviteList(std::vector<Player> players)
{
    if (!tableView_)
        return;
    // Only the latest list is kept while the guard runs. After an update at 0 ms, with others at
    // 100 and 200 ms, the one from 200 ms is shown at 300 ms and starts a new guard.
    if (tapGuard_.isActive()) {
        waiting_ = std::move(players);
        return;
    }
    reload(std::move(players));
    tapGuard_.once(guardTime, [this] {
        // The exchange empties `waiting_` first, so that the same players are not shown again when
        // the next guard ends.
        if (auto latest = std::exchange(waiting_, std::nullopt))
            updateInviteList(std::move(*latest));
    });
}

void InviteList::updateInviteListState(protocol::GameStatus status)
{
    if (status != Constants::GAME_STATUS.NEW || table_.role != protocol::Role::Host) {
        closeInviteList();
        return;
    }
    events_.emit(RoomAction::ShowInviteList);
    // The rows held from last time fill the list until an answer arrives. The parameter is taken
    // by value, so `reload` moves from a copy and not from `inviteList_` into itself.
    showInviteList(inviteList_);
}

void InviteList::reloadData()
{
    if (tableView_)
        tableView_->reloadData();
}

void InviteList::closeInviteList()
{
    // Without these two steps a held list could outlive the closing and turn up in the next list
    // that is opened.
    tapGuard_.stop();
    waiting_.reset();
    tableView_.remove();
    setVisible(false);
}

void InviteList::reload(std::vector<Player> players)
{
    inviteList_ = std::move(players);
    // The marks are row indexes, so they would point at other players once the rows are replaced.
    invited_.clear();
    tableView_.remove();
    auto& list = add<ListView>({.at = {layout::panelMargin, listTop},
                                .size = {layout::panelContentWidth(), HEIGHT - listTop},
                                .onRowRender = [this](const Row& row) { drawRow(row); }});
    setRows(list, inviteList_.size(), {.height = PlayerRow::height, .lineColor = COLOR::DARK_GRAY});
    onRowRelease(list, [this](std::size_t index) { invite(index); });
    list.setVisible(false);
    // The timer is tied to the list's lifetime because the callback holds a reference to it, and
    // another reload may remove the list within the delay.
    engine::after(showDelay, list.lifetime(), [&list] { list.setVisible(true); });
    tableView_ = list;
    setVisible(true);
}

void InviteList::drawRow(const Row& row) const
{
    const Player& player = inviteList_[row.index];
    if (invited_.contains(row.index))
        row.group.addRect(row.size, {}, invitedColor, anchor::TopLeft);
    PlayerRow shown{.name = player.username, .level = player.level};
    if (player.money)
        shown.balance = Util::format_num(*player.money);
    shown.draw(row);
}

void InviteList::invite(std::size_t index)
{
    // The insertion fails for a row that is already marked, so a second tap on it emits nothing. A
    // tap under the guard leaves no mark.
    if (tapGuard_.isActive() || !invited_.insert(index).second)
        return;
    reloadData();
    if (const std::string& user = inviteList_[index].username; !user.empty())
        events_.emit(Invite{user});
}

}  // namespace views::chess
