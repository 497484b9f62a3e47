/*
 * Fetches the tables for the current filter, shows them and keeps them fresh. Each request arms a
 * retry, which stops only when a list with tables arrives for the current filter. Once the list
 * has been drawn, the next refresh is planned, sooner for waiting tables than for played ones.
 * Requests carry their filter as a tag, so that a late answer can be told from one for the tab now
 * shown.
 */
#include "scenes/chinese_chess/lobby/TableBrowser.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "scenes/Refusals.h"
#include "views/Spinner.h"
#include "views/chinese_chess/lobby/TableRow.h"
#include "views/chinese_chess/lobby/TopBar.h"
#include "views/lobby/TableList.h"

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace views;
using views::chess::TableRow;

constexpr auto retryDelay = 3s;
constexpr auto newTablesRefresh = 10s;
constexpr auto playedTablesRefresh = 30s;
constexpr auto longestSpin = 3s;

constexpr double rowGap = 2;
constexpr double endRoom = 80;
constexpr double spinnerVeil = 0.01;

// A reference into the session, so assigning to it changes the filter for everyone who reads it
// there.
int& currentFilter()
{
    return global().session.chineseChess_filter;
}

TableList::Options listOptions()
{
    const double top = ROW_HEIGHT + rowGap;
    return {{{0, top}, {WIDTH, HEIGHT - top - ACTION_BAR_HEIGHT}}, TableRow::rowHeight, rowGap, endRoom};
}

}  // namespace

bool showsNewTables()
{
    return currentFilter() == GAME_DATA.NEW_TABLES_ONLY;
}

TableBrowser::TableBrowser() : list(add<TableList>(listOptions())), topBar(add<views::chess::TopBar>(currentFilter()))
{
    list.drawn.listen(lifetime(), [this] {
        updateTableList();
        deactiveIndicator();
    });
}

void TableBrowser::getTableList()
{
    const protocol::chess::TableListRequest request{currentFilter(), global().roomType.value_or(0)};
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.GET_CHINESE_CHESS_TABLES, request, currentFilter()});
    // A failed or empty answer leaves this running, so the request goes out again after three
    // seconds.
    retry_.once(retryDelay, [this] { getTableList(); });
}

/// An answer for a tab that the user has left only sets the counters.
void TableBrowser::getTableListCallback(const protocol::ServerMessage& answer)
{
    if (answer.failed())
        reportRefusal(MUI.CANNOT_GET_TABLE_LIST_LABEL);
    if (!answer.succeeded())
        return;

    auto [tables, others] = answer.dataAs<protocol::chess::TableList>();
    // Sifted before counting, so that the counter agrees with the rows the list will show.
    if (tables && answer.tag == GAME_DATA.NEW_TABLES_ONLY)
        tables = tablesWorthPlaying(std::move(*tables));
    updateTotalAmountText(answer.tag, tables ? static_cast<int>(tables->size()) : 0, others);
    if (tables && answer.tag == currentFilter())
        updateDataForTablesList(std::move(*tables));
}

void TableBrowser::updateDataForTablesList(Tables tables)
{
    // Returns ahead of the stop below, so an empty lobby keeps being asked for.
    if (tables.empty())
        return list.cleanLobby();
    retry_.stop();

    std::vector<TableList::Item> items;
    for (const auto& table : sortTableList(std::move(tables))) {
        // The closures hold copies of the table, since they run after the loop and its sorted
        // vector are gone.
        items.push_back({.id = table.id,
                         .draw = [table](Group& row) { row.add<TableRow>(table, isOffLimits(table)); },
                         .onTap = [this, table] { tableTapped.emit(table); }});
    }
    std::optional<TableList::Footer> loadAllItem;
    if (currentFilter() == GAME_DATA.HOT_TABLE_ONLY)
        loadAllItem = {MUI.LOAD_ALL_TABLES_LABEL, [this] { loadAllTables(); }};
    list.show(std::move(items), std::move(loadAllItem));
}

/// The hot tables are a selection, so their number counts nothing.
void TableBrowser::updateTotalAmountText(std::optional<int> tag, int listed, std::optional<int> others)
{
    auto& session = global().session;
    // The answer's own tab takes the number of listed tables and the other tab takes the server's
    // count: 4 listed and 7 others give 4 new and 7 playing for the new tab, and the reverse for
    // the playing one.
    if (tag == GAME_DATA.NEW_TABLES_ONLY) {
        session.newTablesCount = listed;
        session.playingTablesCount = others;
    } else if (tag == GAME_DATA.PLAYING_TABLES_ONLY) {
        session.newTablesCount = others;
        session.playingTablesCount = listed;
    }
    topBar.reloadText(session.newTablesCount, session.playingTablesCount);
}

void TableBrowser::updateTableList()
{
    list.stopDrawing();
    planRefresh(showsNewTables() ? newTablesRefresh : playedTablesRefresh);
}

void TableBrowser::planRefresh(Duration delay)
{
    // The hold is checked when the timer fires, and a held refresh waits another full delay
    // instead of starting as soon as the hold ends. holdsRefresh must always contain a callable,
    // as an empty one throws here.
    updateTimer_.once(delay, [this, delay] { holdsRefresh() ? planRefresh(delay) : getTableList(); });
}

void TableBrowser::changeTab(int filter)
{
    if (filter == topBar.currentTab())
        return;
    topBar.loadRankingListbar(filter);
    activeIndicator();
    // Must precede getTableList, which reads the filter for both the request and its tag.
    currentFilter() = filter;
    list.cleanLobby();
    getTableList();
}

void TableBrowser::loadAllTables()
{
    // Unlike a change of tab, this doesn't clear the list: the rows stay until the answer replaces
    // them.
    currentFilter() = GAME_DATA.PLAYING_TABLES_ONLY;
    list.stopDrawing();
    list.scrollView().scrollToStart();
    list.removeFooter();
    getTableList();
}

void TableBrowser::activeIndicator()
{
    if (spinner_)
        return;
    auto& layer = addGroup();
    layer.addRect({WIDTH, HEIGHT}, screenCenter(), palette::black.withAlpha(spinnerVeil)).onTap([] {});
    addSmallSpinner(layer, screenCenter());
    // Tied to the layer's lifetime, so the timeout of a spinner already removed can't take away a
    // later one.
    engine::after(longestSpin, layer.lifetime(), [this] { deactiveIndicator(); });
    spinner_ = layer;
}

}  // namespace scenes::chess
