/*
 * Opens, finds and closes tables, and wraps the handlers of table requests in the checks that they
 * share. Open tables sit in a list, whose elements never move, so pointers and references to a
 * table hold until it is destroyed. Closing only sets a table aside, and a scheduled task destroys
 * it later.
 */
#include "local_server/chess/Tables.h"

#include "local_server/chess/SideBets.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

Table& Tables::open(Account& host, CreateTable terms)
{
    // With the time in it, no table or game of an earlier run has the same name.
    const int number = ++opened_;
    // A clock count of 255 and table number 3 give "ff-3".
    const Id id(fmt::format("{:x}-{}", server_.now().time_since_epoch().count(), number));
    auto& table = open_.emplace_back(server_, id, number, std::move(terms));
    table.host = {.user = &host, .isPresent = true};
    table.prepareMatch();
    return table;
}

void Tables::close(Table& table)
{
    const auto found = std::ranges::find(open_, table.id, &Table::id);
    if (found == open_.end())
        return;
    // Ends the scheduled work, which may refer to the table, before the table can be destroyed.
    table.job.end();
    refundBets(table, table.currentBets);
    refundBets(table, table.nextGameBets);
    // Splicing moves the node without copying it, so a caller in the middle of a handler can go on
    // using its reference.
    closed_.splice(closed_.end(), open_, found);
    server_.schedule().after(server_.lifetime(), Duration::zero(), [this] { closed_.clear(); });
}

Table* Tables::find(const Id& id)
{
    const auto found = std::ranges::find(open_, id, &Table::id);
    return found == open_.end() ? nullptr : &*found;
}

Table* Tables::tableOf(const Account& user)
{
    const auto found = std::ranges::find_if(open_, [&](const Table& at) { return at.roleOf(user) != Role::None; });
    return found == open_.end() ? nullptr : &*found;
}

Route tableRoute(Type type, std::vector<Role> roles, void (*handler)(const Request&, Table&))
{
    return {type, [roles = std::move(roles), handler](const Request& request) {
                auto* table = tables(request.server).find(request.dataAs<TableRequest>().tableId);
                if (!table)
                    return request.fail(ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE);
                // A stranger to the table and a person with the wrong role there get different
                // errors.
                const Role role = table->roleOf(request.user());
                if (std::ranges::count(roles, role) == 0)
                    return request.fail(role == Role::None ? ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE
                                                           : ERROR.WRONG_ROLE);
                handler(request, *table);
            }};
}

}  // namespace local_server::chess
