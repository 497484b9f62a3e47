#include "scenes/caro/room/TableLink.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "engine/Timer.h"
#include "protocol/caro/Match.h"

namespace scenes::caro {
namespace {

using namespace Constants;

/// These are for the user, whichever table they name.
bool leadsToAnyTable(protocol::Type type)
{
    return type == TYPE.JOIN_MATCH || type == TYPE.INVITE_PLAYER || type == TYPE.INVITE_ALL_PLAYERS;
}

}  // namespace

void TableLink::post(const protocol::OutgoingMessage& message) const
{
    if (stay_.alive())
        global().network->tcpSend(message);
}

void TableLink::send(protocol::Type type, base::Json data) const
{
    post({GROUP.GOMOKU, type, data.set("matchId", matchId_.json())});
}

void TableLink::getDetailsOfTable(bool isForced, bool includeMoves) const
{
    post({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, protocol::caro::DetailsRequest{matchId_, includeMoves},
          isForced ? std::optional(forceTag) : std::nullopt});
}

void TableLink::refreshAfter(engine::Duration delay) const
{
    engine::after(delay, stay_, [this] { refresh(); });
}

void TableLink::notifyServer()
{
    if (!stay_.alive())
        return;
    send(TYPE.LEAVE_MATCH);
    stay_.end();
}

void TableLink::deliver(const ServerMessage& message) const
{
    if (!stay_.alive() || message.group != GROUP.GOMOKU)
        return;
    if (message.hasData() && !message.data["matchId"].isNull() && message.data["matchId"] != matchId_.json() &&
        !leadsToAnyTable(message.type))
        return;
    dispatch(message, stay_);
}

}  // namespace scenes::caro
