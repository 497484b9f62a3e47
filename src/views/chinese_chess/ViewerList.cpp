/*
 * Lists the viewers of a table, and opens a dialog from which one can be muted or kicked. Rows
 * hold no data of their own: each is drawn from the viewer vector by its index, so the vector and
 * the rows must change together. Muting is a set of names kept in this object and sends nothing to
 * the server, while kicking is a request to the server. The heading's count comes in separately
 * and is not derived from the list.
 */
#include "views/chinese_chess/ViewerList.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Money.h"
#include "protocol/chess/Room.h"
#include "views/Controls.h"
#include "views/chinese_chess/PlayerRow.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"
#include "views/dialogs/ViewerInfoDialog.h"

#include <algorithm>

namespace views::chess {
namespace {

using Constants::GROUP, Constants::TYPE;

/// The server gives those who watch without an account a name longer than any account has.
constexpr std::size_t longestAccountName = 14;

constexpr double headerHeight = ROW_HEIGHT;
constexpr Size headerIconSize{24, 24};
constexpr double markSide = 12;
constexpr double markGap = 2;

// A name of 14 still belongs to an account; from 15 on it marks a guest.
bool isGuest(const Player& viewer)
{
    return base::utf8::length(viewer.username) > longestAccountName;
}

// Guests and the user himself have no dialog. drawRow() uses the same test for the arrow, so the
// arrow appears just where a tap has an effect.
bool canBeTapped(const Player& viewer)
{
    return !isGuest(viewer) && viewer.username != global().user.username;
}

// A guest's long name is replaced by a common label, without level or balance. For an account
// without known money the balance is left unset.
PlayerRow rowOf(const Player& viewer)
{
    if (isGuest(viewer))
        return {.name = MUI.GUEST_NAME_LABEL};
    PlayerRow row{.name = viewer.username, .level = viewer.level};
    if (viewer.money)
        row.balance = Util::toNumberWithSymol(*viewer.money);
    return row;
}

// Only sends the request. The row remains until a list without this viewer arrives.
void kick(const std::string& username)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.KICK_VIEWER,
                               protocol::chess::TableUserRequest{global().cookies.chineseChess.tableId, username}});
}

}  // namespace

// The list starts one unit below the heading to leave room for the separator, and fills the rest
// of the screen. With HEIGHT 700, top 300 and a heading of 40, it starts at 341 and is 359 high,
// ending at 700.
ViewerList::ViewerList(double top, Group& dialogLayer, SidePanels& panels, const RoomSignal& events)
    : Group({layout::panelMargin, top}), dialogLayer_(dialogLayer), panels_(panels), events_(events),
      count_(add<Text>(
          {.at = {headerIconSize.width + 4, headerHeight / 2}, .color = layout::grey, .anchor = anchor::CenterLeft})),
      tableView_(add<ListView>({.at = {0, headerHeight + 1},
                                .size = {layout::panelContentWidth(), HEIGHT - top - headerHeight - 1},
                                .onRowRender = [this](const Row& row) { drawRow(row); }}))
{
    addImage(getImagePath("icon_viewer.png"), headerIconSize, {0, headerHeight / 2}, anchor::CenterLeft);
    addRect({layout::panelContentWidth(), 1}, {0, headerHeight}, COLOR::DARK_GRAY, anchor::TopLeft);
    onRowRelease(tableView_, [this](std::size_t index) { openDialog(viewers_[index]); });
    updateViewers(0);
}

void ViewerList::updateViewers(std::size_t count)
{
    count_.setText(MUI.TOTAL_VIEWER_LABEL + std::to_string(count));
}

void ViewerList::updateViewersList(std::vector<Player> viewers)
{
    // An identical list keeps the existing rows.
    if (viewers == viewers_)
        return;
    // The old rows go before the vector is replaced, since drawing one of them against a shorter
    // list would index past its end.
    tableView_.deleteAllRows();
    viewers_ = std::move(viewers);
    // Has to follow the move, because isListed() searches the new list. With A and B muted and a
    // new list of B and C, only B stays muted. It also precedes the new rows, which show the mute
    // marks.
    std::erase_if(muted_, [this](const std::string& username) { return !isListed(username); });
    setRows(tableView_, viewers_.size(),
            {.height = PlayerRow::height, .color = {palette::black, layout::orange}, .lineColor = COLOR::DARK_GRAY});
}

void ViewerList::drawRow(const Row& row) const
{
    const Player& viewer = viewers_[row.index];
    const bool isMuted = isBannedViewer(viewer.username);
    const bool tappable = canBeTapped(viewer);
    PlayerRow shown = rowOf(viewer);
    // Reserves 14 units for each mark shown: 28 for a muted viewer who can be tapped, 14 for one
    // mark, 0 for none. It must be set before the row is drawn.
    shown.keptFree = (int{isMuted} + int{tappable}) * (markSide + markGap);
    InlineRow& name = shown.draw(row);
    if (isMuted)
        name.gap(markGap).icon("icon_grey_muted.png", markSide);
    if (tappable) {
        row.group.addImage(getImagePath("icon_grey_arrow.png"), {markSide, markSide},
                           {row.size.width, row.size.height / 2}, anchor::CenterRight);
    }
}

void ViewerList::openDialog(const Player& viewer)
{
    using Event = ViewerInfoDialog::Event;

    if (!canBeTapped(viewer))
        return;
    // Removes the dialog of an earlier tap, so the list has at most one open.
    dialog_.remove();
    auto& dialog = dialogLayer_.add<ViewerInfoDialog>({.username = viewer.username,
                                                       .mute = isBannedViewer(viewer.username),
                                                       .isViewer = isListed(global().user.username)});
    // The handler uses the name carried by the event, because `viewer` refers into the vector,
    // which a new list may replace while the dialog is open. Of the four events, only a kick
    // removes the dialog here.
    dialog.dialogEvent.listen(lifetime(), [this](const Event& event) {
        switch (event.type) {
        case Event::Type::Mute: return toggleMute(event.username);
        case Event::Type::Kick: kick(event.username); return dialog_.remove();
        case Event::Type::ShowMainView: return panels_.showMainView();
        case Event::Type::UpgradeVip: return events_.emit(RoomAction::UpgradeVip);
        }
    });
    dialog_ = dialog;
}

void ViewerList::toggleMute(const std::string& username)
{
    // Erasing reports 1 if the name was muted, and the toggle is then done. Otherwise the name is
    // added only if still listed: a viewer may have left while his dialog was open, and muted
    // names must belong to listed viewers.
    if (muted_.erase(username) == 0 && isListed(username))
        muted_.insert(username);
    tableView_.reloadData();
}

bool ViewerList::isListed(const std::string& username) const
{
    return std::ranges::find(viewers_, username, &Player::username) != viewers_.end();
}

}  // namespace views::chess
