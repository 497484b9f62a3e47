/*
 * Shows the tables that can be joined, refreshes them by polling, and leads into a table once a
 * seat is granted. `getTableList` sends the request, its answer becomes rows in the list, and the
 * end of drawing plans the next poll. Creating and joining go through `seating_`, whose `seated`
 * event picks the screen for the role. Every way out passes through `leave`, after which server
 * messages are ignored. The filter lives in the session, so it outlasts this screen.
 */
#include "scenes/caro/LobbyScene.h"

#include "core/Global.h"
#include "core/Media.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/util/Assets.h"
#include "scenes/Refusals.h"
#include "scenes/lobby/PasswordPrompt.h"
#include "views/ActionBar.h"
#include "views/Button.h"
#include "views/caro/Board.h"
#include "views/caro/lobby/CreateGomokuDialog.h"
#include "views/caro/lobby/TableRow.h"
#include "views/caro/lobby/TopBar.h"
#include "views/lobby/TableList.h"

#include <algorithm>

namespace scenes::caro {
namespace {

using namespace views;
using protocol::caro::MatchSummary;

constexpr auto pollPeriod = 10s;
constexpr auto leavingDelay = 20ms;
constexpr auto dialogLinger = 10ms;

constexpr Size createSize{30, 30};
/// A finger that goes further up or down, at any slant, scrolls the list and joins no table.
constexpr double rowDragSlop = 5;
constexpr double createOffset = 44;  ///< From the middle, between the user's Ruby and the chat button.

int& currentFilter()
{
    return global().session.gomoku_filter;
}

/// The richest tables first, and among equals the lowest number.
void sortTableList(std::vector<MatchSummary>& tables)
{
    // Bets of 500 at table 7, 900 at table 9 and 500 at table 3 give the order 9, 3, 7.
    std::ranges::stable_sort(tables, [](const MatchSummary& a, const MatchSummary& b) {
        return a.bet != b.bet ? a.bet > b.bet : a.number < b.number;
    });
}

}  // namespace

void LobbyScene::createScene()
{
    // The table screen takes its match id from this cookie, so the id of an earlier table is
    // forgotten on entering the lobby.
    global().cookies.gomoku = {};
    BaseScene::createScene();
    group().addRect({WIDTH, HEIGHT}, {WIDTH / 2, HEIGHT / 2}, palette::lacquerLight);
    addList();
    addTopBar();
    auto& bar = createActionBar(group());
    bar.add<Button>({.at = {WIDTH / 2 + createOffset, HEIGHT - ACTION_BAR_HEIGHT / 2},
                     .size = createSize,
                     .images = withHighlight("btn_newgame_square"),
                     .onRelease = [this] { showCreateGomokuDialog(); }});
    seating_.seated.listen(lifetime(), [this](protocol::Role role) {
        const auto* screen = role == protocol::Role::Host    ? SCR_GOMOKU_HOST
                             : role == protocol::Role::Guest ? SCR_GOMOKU_GUEST
                                                             : SCR_GOMOKU_VIEWER;
        leave([screen] { fadeTo(screen); });
    });
    seating_.declined.listen(lifetime(), [] { global().messageBarView->show(MUI.CANNOT_JOIN_GAME_LABEL); });
    global().media->stopMusic();
}

bool LobbyScene::showsPlayedTables()
{
    // Any filter value other than `NEW_TABLES_ONLY` counts as showing played tables.
    return global().session.gomoku_filter != GAME_DATA.NEW_TABLES_ONLY;
}

void LobbyScene::addTopBar()
{
    topBar_ = &group().add<views::caro::TopBar>();
    topBar_->backPressed.listen(lifetime(), [this] { leave([this] { gotoCategory(); }); });
    topBar_->filterPressed.listen(lifetime(), [this] { changeFilter(); });
}

void LobbyScene::addList()
{
    const double top = views::caro::TopBar::height;
    list_ = &group().add<TableList>(TableList::Options{.area = {{0, top}, {WIDTH, HEIGHT - top - ACTION_BAR_HEIGHT}},
                                                       .rowHeight = views::caro::TableRow::rowHeight,
                                                       .pressedOverlay = views::caro::TableRow::pressedOverlay,
                                                       .dragSlop = rowDragSlop,
                                                       .dragsAtAnySlant = true});
    // The next poll is counted from the end of drawing, not from the arrival of the answer, so a
    // long list is complete before it is asked for again.
    list_->drawn.listen(lifetime(), [this] { updateTableList(); });
}

void LobbyScene::enterScene()
{
    listenToServer();
    listenToNotices();
    listenToApplication();
    global().cookies.isPlayingGame = false;
    getTableList();
}

void LobbyScene::getTableList()
{
    const int filter = currentFilter();
    // The filter is sent twice: in the request for the server, and as the tag by which
    // `getTableListCallback` recognises the answer.
    global().network->tcpSend(
        {GROUP.GOMOKU, TYPE.GET_LIST_OF_MATCHES, protocol::caro::MatchListRequest{filter}, filter});
    // Should the answer never come, the poll asks again. A list being drawn is finished all the same.
    if (!updateTimer_.isActive())
        planPoll();
}

void LobbyScene::serverCallback(const ServerMessage& message)
{
    if (message.group != GROUP.GOMOKU || isLeaving_)
        return;
    // Invitations alone depend on what is open: they are dropped while the user is creating a
    // table or typing a password.
    if (message.type == TYPE.GET_LIST_OF_MATCHES)
        getTableListCallback(message);
    else if (message.type == TYPE.CREATE_NEW_MATCH)
        seating_.createTableCallback(message);
    else if (message.type == TYPE.JOIN_MATCH)
        seating_.joinTableCallback(message);
    else if ((message.type == TYPE.INVITE_PLAYER || message.type == TYPE.INVITE_ALL_PLAYERS) && !createGomokuDialog_ &&
             !textFieldPopup_)
        seating_.isInvitedCallback(message);
}

/// An answer for the other filter is late: the user has switched since.
void LobbyScene::getTableListCallback(const ServerMessage& answer)
{
    if (answer.failed())
        return reportRefusal(MUI.CANNOT_GET_TABLE_LIST_LABEL);
    // If the user switches filters while a request is under way, its answer still carries the old
    // tag and is dropped here; `changeFilter` has already sent a request for the new one.
    if (!answer.succeeded() || answer.tag != currentFilter())
        return;
    auto tables = answer.dataAs<protocol::caro::MatchList>().filteredMatches;
    // An absent list leaves the rows as they are, whereas an empty one goes on, sets the total to
    // 0 and clears them.
    if (!tables)
        return;
    topBar_->updateTotalAmountText(tables->size());
    updateDataForTablesList(std::move(*tables));
    // Each leads to a room, whose board is made meanwhile, after the pictures of the rows, for its first frames.
    engine::after(0ms, lifetime(), [] { views::caro::Board::prepare(); });
}

void LobbyScene::updateDataForTablesList(std::vector<MatchSummary> tables)
{
    sortTableList(tables);
    std::vector<TableList::Item> items;
    for (const auto& table : tables) {
        // Both callbacks hold their own copy of the table, because they run after this method has
        // returned and its vector is gone.
        items.push_back({.id = table.id,
                         .draw = [table](Group& row) { row.add<views::caro::TableRow>(table); },
                         .onTap = [this, table] { touchOnGameItem(table); }});
    }
    list_->show(std::move(items));
}

void LobbyScene::updateTableList()
{
    // Serves both the end of drawing and a failed connection. In the second case a list may still
    // be half drawn, and that work is given up.
    list_->stopDrawing();
    planPoll();
}

void LobbyScene::planPoll()
{
    // While the dialog for a new table is open, the poll only plans itself again. If it comes due
    // at second 10 and the dialog closes at second 12, the list is asked for at second 20.
    updateTimer_.once(pollPeriod, [this] { createGomokuDialog_ ? planPoll() : getTableList(); });
}

void LobbyScene::cannotConnectToServerCallback()
{
    updateTableList();
}

void LobbyScene::connectedToServerEvent()
{
    getTableList();
}

void LobbyScene::changeFilter()
{
    int& filter = currentFilter();
    filter = filter == GAME_DATA.NEW_TABLES_ONLY ? GAME_DATA.PLAYING_TABLES_ONLY : GAME_DATA.NEW_TABLES_ONLY;
    // The rows of the old filter go at once, before the answer comes, so none of them can be
    // tapped under the new filter.
    list_->cleanLobby();
    list_->scrollView().scrollToStart();
    getTableList();
}

void LobbyScene::touchOnGameItem(const MatchSummary& table)
{
    // The id is copied because the password prompt calls `join` later, when the reference to the
    // table may no longer hold. A table without a password is joined at once with `nullopt`.
    const auto join = [this, id = table.id](std::optional<std::string> password) {
        seating_.joinGomokuGameWithId({id, std::move(password), false});
    };
    if (table.password)
        textFieldPopup_ = promptPassword(group(), {lifetime(), join});
    else
        join(std::nullopt);
}

void LobbyScene::showCreateGomokuDialog()
{
    if (createGomokuDialog_)
        return;
    auto& dialog = group().add<views::caro::CreateGomokuDialog>(global().cookies.settingsOf(GAME_ID::GOMOKU));
    // Empty terms mean that the user gave up: nothing is created, and the dialog closes just the
    // same.
    dialog.dialogEvent.listen(lifetime(), [this, &dialog](const auto& terms) {
        if (terms)
            seating_.createGomokuGame(*terms);
        dialog.setVisible(false);
        // This runs inside the dialog's own event, so the dialog is only hidden now and closed
        // after the event has returned. The timer is tied to the dialog's lifetime, which keeps
        // the captured reference from being used once the dialog is gone.
        engine::after(dialogLinger, dialog.lifetime(), [&dialog] { dialog.close(); });
    });
    createGomokuDialog_ = dialog;
}

void LobbyScene::leave(std::function<void()> open)
{
    // Only the first call counts. If the user presses back just as a seat is granted, whichever
    // came first decides the destination.
    if (std::exchange(isLeaving_, true))
        return;
    // Drawing and polling stop now, so neither goes on during the short delay before the next
    // screen opens.
    list_->stopDrawing();
    updateTimer_.stop();
    departure_.once(leavingDelay, std::move(open));
}

}  // namespace scenes::caro
