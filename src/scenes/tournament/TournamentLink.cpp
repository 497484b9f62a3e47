/*
 * Sends the requests of one tournament page and passes the server's answers on to their routes.
 * Requests for detail, round and ranking go through the `send` template, which fills in the
 * Chinese chess group, while leaving the page and the chat calls build their message themselves;
 * both ways end in `post`. The tournament's id is read from the shared state at the moment of
 * sending, so a link follows that state.
 */
#include "scenes/tournament/TournamentLink.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Language.h"
#include "core/Network.h"

namespace scenes::tournament {
namespace {

using namespace Constants;

base::Json conversation(const std::string& id)
{
    return base::Json::object({{"conversationId", id}});
}

}  // namespace

void TournamentLink::post(const protocol::OutgoingMessage& message)
{
    global().network->tcpSend(message);
}

void TournamentLink::send(protocol::Type type) const
{
    send(type, protocol::TournamentRequest{id()});
}

void TournamentLink::sendWithLanguage(protocol::Type type) const
{
    send(type, base::Json::object(
                   {{"tournamentId", base::toJson(id())}, {"language", core::codeOf(core::currentLanguage())}}));
}

void TournamentLink::askDetail() const
{
    send(TYPE.GET_TOURNAMENT_DETAIL);
}

void TournamentLink::askRound(int round) const
{
    send(TYPE.GET_TOURNAMENT_ROUND_DETAIL, protocol::RoundRequest{id(), round});
}

void TournamentLink::askRanking(int round) const
{
    send(TYPE.GET_TOURNAMENT_ROUND_RANKING, protocol::RoundRequest{id(), round});
}

void TournamentLink::leavePage() const
{
    post({GROUP.CHINESE_CHESS, TYPE.LEAVE_TOURNAMENT_PAGE});
}

void TournamentLink::joinChat(const std::string& conversationId) const
{
    post({GROUP.CONVERSATION, TYPE.JOIN_CONVERSATION, conversation(conversationId)});
}

void TournamentLink::leaveChat(const std::string& conversationId) const
{
    post({GROUP.CONVERSATION, TYPE.LEAVE_CONVERSATION, conversation(conversationId)});
}

bool TournamentLink::deliver(const ServerMessage& message) const
{
    if (message.group != GROUP.CHINESE_CHESS)
        return false;
    // True tells only that the group matched: it is returned too when no route has asked for the
    // type.
    dispatch(message, lifetime_);
    return true;
}

}  // namespace scenes::tournament
