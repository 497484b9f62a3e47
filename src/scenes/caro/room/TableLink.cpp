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

void TableLink::getDetailsOfTable(bool isForced, bool includeMoves)
{
    if (!stay_.alive())
        return;
    // An answer to the weaker request would not settle the stronger one that is still out.
    if (unanswered_) {
        isForced = isForced || unanswered_->isForced;
        includeMoves = includeMoves || unanswered_->includeMoves;
    }
    unanswered_ = Inquiry{.isForced = isForced, .includeMoves = includeMoves, .askedAt = engine::now()};
    post({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, protocol::caro::DetailsRequest{matchId_, includeMoves},
          isForced ? std::optional(forceTag) : std::nullopt});
}

void TableLink::refreshAfter(engine::Duration delay)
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

/// A forced answer settles any request; an unforced one only an unforced one, since it may not be applied.
/// Whoever takes the answer asks anew for what it lacks.
void TableLink::settle(const ServerMessage& answer)
{
    if (!unanswered_ || answer.isPush())
        return;
    if (answer.failed() || answer.tag == forceTag || !unanswered_->isForced)
        unanswered_.reset();
}

void TableLink::deliver(const ServerMessage& message)
{
    if (!stay_.alive() || message.group != GROUP.GOMOKU)
        return;
    if (message.hasData() && !message.data["matchId"].isNull() && message.data["matchId"] != matchId_.json() &&
        !leadsToAnyTable(message.type))
        return;
    if (message.type == TYPE.GET_DETAIL_OF_MATCH)
        settle(message);
    dispatch(message, stay_);
}

}  // namespace scenes::caro
