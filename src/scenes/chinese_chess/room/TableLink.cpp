/*
 * Sends the room's requests and sorts out which incoming messages concern its table. Both
 * directions depend on the stay: once it has ended, requests are silently discarded and messages
 * are refused.
 */
#include "scenes/chinese_chess/room/TableLink.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "protocol/chess/BoardReports.h"
#include "protocol/chess/Table.h"

#include <algorithm>

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;

/// These are for the user, whichever table they name.
bool leadsToAnyTable(protocol::Type type)
{
    // Without this exception `deliver` would drop these messages whenever they name a table other
    // than the room's.
    return type == TYPE.USER_JOINS_CHINESE_CHESS_TABLE || type == TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST ||
           type == TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE;
}

bool carriesDetails(protocol::Type type)
{
    return type == TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE || std::ranges::count(presencePushes(), type) > 0;
}

/// Only in table details does `id` name a table.
protocol::Id tableOf(const ServerMessage& message)
{
    const auto name = message.dataAs<TableName>();
    return carriesDetails(message.type) ? name.table() : name.tableId;
}

}  // namespace

std::vector<protocol::Type> presencePushes()
{
    return {TYPE.GUEST_JOINS_TOURNAMENT_TABLE, TYPE.HOST_JOINS_TOURNAMENT_TABLE, TYPE.GUEST_LEAVES_TOURNAMENT_TABLE,
            TYPE.HOST_LEAVES_TOURNAMENT_TABLE};
}

void TableLink::post(const protocol::OutgoingMessage& message) const
{
    if (stay_.alive())
        global().network->tcpSend(message);
}

void TableLink::send(protocol::Type type) const
{
    send(type, TableRequest{tableId_});
}

void TableLink::getDetailsOfTable(std::optional<int> tag) const
{
    post({GROUP.CHINESE_CHESS, TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE,
          DetailsRequest{.tableId = tableId_, .includePawns = true}, tag});
}

void TableLink::refresh() const
{
    getDetailsOfTable(TAG::FORCE);
}

// The wait is tied to the stay, so a refresh that is still pending does not run after the user has
// left.
void TableLink::refreshAfter(engine::Duration delay) const
{
    engine::after(delay, stay_, [this] { refresh(); });
}

void TableLink::notifyServer()
{
    // The request must go out before the stay ends, because `post` sends nothing afterwards.
    send(TYPE.EXITS_CHINESE_CHESS_TABLE);
    stay_.end();
}

bool TableLink::deliver(const ServerMessage& message) const
{
    if (!stay_.alive())
        return false;
    if (message.group != GROUP.CHINESE_CHESS)
        return true;
    // A message that names no table passes. In a room for table 7, a move at table 9 is refused,
    // but an invitation to table 9 goes through.
    if (const auto table = tableOf(message); !table.empty() && table != tableId_ && !leadsToAnyTable(message.type))
        return false;

    dispatch(message, stay_);
    return true;
}

}  // namespace scenes::chess
