/*
 * Answers the lobby's two requests: listing the tables of a room type and opening a new one.
 * Listing goes through the server's tables once, sums up those that match the filter and counts
 * the others of that room type. Opening makes its checks first and takes the user from his present
 * table only when all have passed, so a refusal costs him nothing.
 */
#include "local_server/TableRows.h"
#include "local_server/chess/Chess.h"
#include "local_server/chess/Seating.h"
#include "local_server/chess/Tables.h"

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t hotTableCount = 5;
constexpr int longestMatch = 9;

TableSummary summaryOf(const Table& table)
{
    const auto brief = [](const Account& user) { return Player{.username = user.username, .level = user.chess.level}; };
    TableSummary summary{
        .id = table.id,
        .number = table.number,
        .status = table.status,
        .host = brief(*table.host.user),
        .hostWinCount = table.host.wins,
        .guestWinCount = table.guest.wins,
        .time = table.terms.time,
        .bet = table.stake(),
        .isMystery = table.terms.isMystery,
        .setNumber = table.terms.setNumber,
        .currentSet = table.currentSet,
    };
    describeCompany(summary, table.terms.password, table.guest.user, table.viewers, brief);
    return summary;
}

// Puts the tables with the most viewers first and leaves equal ones in their listed order. The
// smaller size is taken because resizing three rows to five would add two blank ones.
void keepMostWatched(std::vector<TableSummary>& rows)
{
    std::ranges::stable_sort(rows, std::greater(), [](const TableSummary& row) { return row.viewers.size(); });
    rows.resize(std::min(rows.size(), hotTableCount));
}

void listTables(const Request& request)
{
    const auto [filter, roomType] = request.dataAs<TableListRequest>();
    const bool wantsNew = filter == GAME_DATA.NEW_TABLES_ONLY;
    std::vector<TableSummary> rows;
    int others = 0;
    for (const auto& table : tables(request.server).all()) {
        if (table.terms.roomType != roomType)
            continue;
        // NEW_TABLES_ONLY lists the new tables and counts the rest; any other filter does the
        // reverse, so the hot list never holds a new table.
        if ((table.status == GAME_STATUS.NEW) == wantsNew)
            rows.push_back(summaryOf(table));
        else
            ++others;
    }
    if (filter == GAME_DATA.HOT_TABLE_ONLY)
        keepMostWatched(rows);
    request.succeed(TableList{std::move(rows), others});
}

bool isSensible(const CreateTable& terms)
{
    return isSensibleGame(terms.time, terms.bet.value_or(0)) && terms.setNumber >= 1 && terms.setNumber <= longestMatch;
}

void createTable(const Request& request)
{
    auto& user = request.user();
    const auto terms = request.dataAs<CreateTable>();
    if (!isSensible(terms))
        return request.fail(ERROR.VALIDATION_FAILED);
    // Without a bet this comparison is false, so even a user with no money may open a table.
    if (user.money < terms.bet)
        return request.fail(ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET);
    // Leaving a running game forfeits it, hence this refusal before leaveTable is called.
    if (isPlaying(request.server, user))
        return request.fail(ERROR.CANT_HOST_ONE_MORE_GAME_IN_SAME_TIME);
    leaveTable(request.server, user);
    tables(request.server).open(user, terms).answer(request);
}

}  // namespace

void addLobby(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS, {
                                           {TYPE.GET_CHINESE_CHESS_TABLES, listTables},
                                           {TYPE.CREATE_CHINESE_CHESS_TABLE, createTable},
                                       });
}

}  // namespace local_server::chess
